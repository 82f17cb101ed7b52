/*
 * Resolves pose names and control values at a given frame into joint offsets and slot options. The
 * constructor walks the SVG once to index its controls and poses; the apply methods then only read
 * that index and write into the caller's Pose. applyPoses goes through applyNamed, which follows
 * base poses and hands each remaining attribute to applyControl. The index holds pugixml handles,
 * not copies, so the document must outlive the rig.
 */
#include "bake/svg/Rig.h"

#include <cmath>

#include "bake/base/Error.h"
#include "bake/base/Text.h"
#include "bake/base/Xml.h"
#include "bake/svg/Template.h"

namespace bake {

Joint Joint::parse(std::string_view text) {
    const std::vector<double> n = toNumbers(text);
    switch (n.size()) {
        case 1: return {n[0]};
        case 3: return {n[0], n[1], n[2]};
        // A lone scale serves both axes: "0 0 0 2" gives sx = sy = 2.
        case 4: return {n[0], n[1], n[2], n[3], n[3]};
        case 5: return {n[0], n[1], n[2], n[3], n[4]};
        default: throw Error(quote(text) + " is not ANGLE [DX DY [SX [SY]]]");
    }
}

// Angles blend as plain numbers, not the short way round: 350 towards 10 at a share of 0.5 is 180.
Joint Joint::towards(const Joint& other, double share) const {
    return {std::lerp(angle, other.angle, share), std::lerp(dx, other.dx, share),
            std::lerp(dy, other.dy, share), std::lerp(sx, other.sx, share),
            std::lerp(sy, other.sy, share)};
}

std::string Joint::transformAbout(std::string_view pivot) const {
    const std::vector<double> p = toNumbers(pivot);
    if (p.size() != 2) throw Error("the pivot " + quote(pivot) + " is not X Y");
    const auto pair = [](double x, double y) { return "(" + toText(x) + " " + toText(y) + ")"; };
    // SVG applies the list from right to left: the pivot goes to the origin, then come scale and
    // rotation, then the way back plus the offset.
    return "translate" + pair(p[0] + dx, p[1] + dy) + " rotate(" + toText(angle) + ") scale" +
           pair(sx, sy) + " translate" + pair(-p[0], -p[1]);
}

Rig::Rig(pugi::xml_node root) {
    collect(root);
}

void Rig::collect(pugi::xml_node node) {
    if (isNamed(node, "q:pose")) poses_[node.attribute("name").value()] = node;
    if (auto joint = node.attribute("q:joint")) joints_.insert(joint.value());
    if (auto socket = node.attribute("q:socket")) sockets_.insert(socket.value());
    if (auto slot = node.attribute("q:slot")) {
        auto& options = slots_[slot.value()];
        options.insert("none");
        for (pugi::xml_node child : node) {
            if (auto option = child.attribute("q:option")) options.insert(option.value());
        }
    }
    for (pugi::xml_node child : node) collect(child);
}

bool Rig::hasControl(const std::string& name) const {
    return joints_.contains(name) || slots_.contains(name);
}

void Rig::applyPoses(Pose& pose, std::string_view names, double frame) const {
    for (const Blend& blend : readTracks(names, frame)) {
        // The copy must come before `from` is applied, so that both ends start from the same pose.
        // If a joint is at 10, `from` sets it to 20 and `to` leaves it alone, half way gives 15.
        // Slots are not blended and keep what `from` gave them.
        Pose next = pose;
        applyNamed(pose, blend.from, frame, 0);
        if (blend.share == 0) continue;
        applyNamed(next, blend.to, frame, 0);
        for (const std::string& name : joints_) {
            pose.joints[name] = pose.joints[name].towards(next.joints[name], blend.share);
        }
    }
}

void Rig::applyNamed(Pose& pose, std::string_view names, double frame, size_t depth) const {
    for (const std::string& name : split(names)) {
        const auto found = poses_.find(name);
        if (found == poses_.end()) throw Error("no pose " + quote(name));
        // A chain of bases without a loop cannot get deeper than the number of poses.
        if (depth > poses_.size()) throw Error("the pose " + quote(name) + " is its own base");
        // Bases go first, so that the pose's own attributes override them.
        applyNamed(pose, found->second.attribute("pose").value(), frame, depth + 1);
        for (pugi::xml_attribute control : found->second.attributes()) {
            const std::string key = control.name();
            if (key == "name" || key == "pose") continue;
            within("pose " + quote(name), [&] { applyControl(pose, key, control.value(), frame); });
        }
    }
}

void Rig::applyControl(Pose& pose, const std::string& name, std::string_view value,
                       double frame) const {
    if (!hasControl(name)) throw Error("no joint or slot " + quote(name));
    const auto slot = slots_.find(name);
    if (slot != slots_.end()) {
        const std::string option = fillTracks(value, frame);
        // One name may be both a slot and a joint; a value that is no option of the slot is then
        // read as the joint's.
        if (slot->second.contains(option)) {
            pose.slots[name] = option;
            return;
        }
        if (!joints_.contains(name)) {
            throw Error("the slot " + quote(name) + " has no option " + quote(option));
        }
    }
    // The keys of a whole-value track may differ in length, since a joint has defaults.
    const std::vector<Blend> pieces = readTracks(trim(value), frame);
    // A single piece is parsed at each end before blending, so "{0: 0; 10: 90 4 4}" at frame 5
    // gives 45 2 2. Tracks within a longer value are filled in first and the result is parsed
    // once.
    pose.joints[name] = within("joint " + quote(name), [&] {
        if (pieces.size() != 1) return Joint::parse(fillTracks(value, frame));
        return Joint::parse(pieces[0].from).towards(Joint::parse(pieces[0].to), pieces[0].share);
    });
}

}  // namespace bake
