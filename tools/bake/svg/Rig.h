#pragma once

#include <map>
#include <set>
#include <string>

#include <pugixml.hpp>

namespace bake {

/// How far a joint is from rest: "ANGLE [DX DY [SX [SY]]]".
struct Joint {
    double angle = 0, dx = 0, dy = 0, sx = 1, sy = 1;

    static Joint parse(std::string_view text);
    Joint towards(const Joint& other, double share) const;
    std::string transformAbout(std::string_view pivot) const;
};

/// Joints not listed are at rest, and slots not listed keep their first option.
struct Pose {
    std::map<std::string, Joint> joints;
    std::map<std::string, std::string> slots;
};

/// The joints, slots, sockets and named poses that a file declares.
class Rig {
public:
    explicit Rig(pugi::xml_node root);

    bool hasControl(const std::string& name) const;
    bool hasSocket(const std::string& name) const { return sockets_.contains(name); }

    /// Applies named poses, or tracks of them, from left to right.
    void applyPoses(Pose& pose, std::string_view names, double frame) const;

    /// Sets one joint or slot to a value, or to a track of values.
    void applyControl(Pose& pose, const std::string& name, std::string_view value,
                      double frame) const;

private:
    void collect(pugi::xml_node node);
    void applyNamed(Pose& pose, std::string_view names, double frame, size_t depth) const;

    std::set<std::string> joints_;
    std::set<std::string> sockets_;
    std::map<std::string, std::set<std::string>> slots_;
    std::map<std::string, pugi::xml_node> poses_;
};

}  // namespace bake
