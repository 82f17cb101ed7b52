/*
 * Copies a source SVG into a new document and resolves on the way whatever depends on other files,
 * poses or the frame. The copying runs down the tree through copyChildren and copyElement, which
 * call each other and turn aside to import for references and to copyActor for rigs. A Scope goes
 * along with it and decides which variables, pose and ids apply to the piece being copied. Once
 * everything is copied, finish settles the size and lets drawOutlines rework the result.
 */
#include "bake/svg/Expand.h"

#include <algorithm>
#include <deque>

#include "bake/base/Error.h"
#include "bake/base/Text.h"
#include "bake/base/Xml.h"
#include "bake/svg/Outline.h"

namespace bake {
namespace {

// Every actor opens a new scope, so nothing else would stop a rig that contains itself. Sixteen
// levels are allowed, and the seventeenth is an error.
constexpr int kDeepestActor = 16;

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// Attributes of an actor that belong to the group it becomes.
bool isGroupAttribute(std::string_view name) {
    // Prefixes also take in relatives such as stroke-width and fill-opacity.
    return name.starts_with("q:") || name.starts_with("stroke") || name.starts_with("fill") ||
           isOneOf(name, {"id", "transform", "opacity", "filter", "clip-path", "mask", "color",
                          "style", "class", "display", "visibility"});
}

/// What the ids, joints and sockets in a piece of source mean. Each file has one, and so does each
/// actor, so that what a rig keeps in its <defs> is posed too.
struct Scope {
    const Source& source;
    // The picture's values come first, then the file's defaults for names still unset. For an
    // actor, direct then overwrites those that its attributes name.
    Variables variables;
    // Filled in by direct, so for actors alone.
    Pose pose;
    // Empty in the scope of a file itself, which is how scopeOf tells the two kinds apart.
    pugi::xml_node actor;
    // Null in the scope of a file itself.
    Scope* stage = nullptr;  ///< Where the actor was written.
    // From an id in the source to the id of its copy in <defs>.
    std::map<std::string, std::string> importedIds;
};

// Serves for one run. It keeps references to the library and the picture, so both must outlive it.
class Expander {
public:
    Expander(Library& library, const PictureSource& picture)
        : library_(library), picture_(picture) {}

    Drawing run() {
        const Source& source = library_.open(picture_.file);
        pugi::xml_node root = document_.append_child("svg");
        // Must exist before the first scope is made, since newScope copies styles into it.
        defs_ = root.append_child("defs");
        return within(source.file, [&] {
            Scope& scope = scopeOf(source);
            copyAttributes(source.root(), root, scope);
            pugi::xml_node top = source.root();
            // A nested <svg> takes the place of the root but keeps what it would have inherited,
            // so the file's root attributes are copied first and its own go over them.
            if (!picture_.element.empty()) {
                top = source.element(picture_.element);
                if (!isNamed(top, "svg")) throw Error(quote(picture_.element) + " is not an <svg>");
                // These describe the whole file. If they stayed, a nested <svg> without a size of
                // its own would get the file's.
                for (const char* name : {"width", "height", "viewBox"}) root.remove_attribute(name);
                copyAttributes(top, root, scope);
                // They place the nested <svg> within its file and mean nothing once it is the
                // root.
                for (const char* name : {"x", "y"}) root.remove_attribute(name);
            }
            copyChildren(top, root, scope);
            return finish(root);
        });
    }

private:
    Drawing finish(pugi::xml_node root) {
        // A missing width or height is taken from the view box: "0 0 200 100" alone gives a
        // picture of 200 by 100. Without a view box both must be given, and one is made from them.
        const std::vector<double> box = toNumbers(root.attribute("viewBox").value());
        const double width = root.attribute("width").as_double(box.size() == 4 ? box[2] : 0);
        const double height = root.attribute("height").as_double(box.size() == 4 ? box[3] : 0);
        if (width <= 0 || height <= 0) throw Error("the picture has no width and height");
        if (box.empty())
            setAttribute(root, "viewBox", "0 0 " + toText(width) + " " + toText(height));
        setAttribute(root, "width", toText(width));
        setAttribute(root, "height", toText(height));
        setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
        // Attributes such as q:look and q:ink are copied to the output, so their prefix has to be
        // declared.
        setAttribute(root, "xmlns:q", "urn:quillbury");
        // Comes after all copying, because it looks up what each <use> refers to among the
        // finished copies in <defs>.
        drawOutlines(root);
        return {toXml(root, pugi::format_raw), width, height};
    }

    Scope& newScope(const Source& source) {
        // The insertion below does not overwrite, so if the picture sets a variable to 3 and the
        // file's default is 1, it stays 3. Styles are copied at this point, before an actor's
        // attributes are read, and so see only these two sources of values.
        Scope& scope = scopes_.emplace_back(Scope{source, picture_.variables});
        scope.variables.insert(source.defaults.begin(), source.defaults.end());
        for (pugi::xml_node style : source.styles) copyElement(style, defs_, scope);
        return scope;
    }

    // Comparing addresses is enough because the library keeps one Source for each file. Actors'
    // scopes are skipped, so a plain reference to a rig's file does not pick up some actor's pose.
    Scope& scopeOf(const Source& source) {
        const auto found = std::ranges::find_if(
            scopes_, [&](const Scope& scope) { return &scope.source == &source && !scope.actor; });
        return found != scopes_.end() ? *found : newScope(source);
    }

    // Variables go first, so a variable may supply a track or a number inside one.
    std::string fill(std::string_view text, const Scope& scope) const {
        return fillTracks(fillVariables(text, scope.variables), picture_.frame);
    }

    /// Copies what "FILE#ID" or "#ID" names into <defs>, once, and gives a reference to the copy.
    std::string import(const std::string& reference, Scope& user) {
        if (reference.starts_with("data:")) return reference;
        // With nothing before the hash, as in "#fur", the user's scope applies, and an actor gets
        // a copy in its own pose. "coat.svg#fur" goes to the one unposed scope of that file, which
        // all its users share.
        const size_t hash = reference.find('#');
        if (hash == reference.npos) throw Error("the reference " + quote(reference) + " lacks #ID");
        Scope& scope =
            hash == 0 ? user : scopeOf(library_.parts(reference.substr(0, hash), user.source));
        const std::string id = reference.substr(hash + 1);
        // The new id is stored before the copying starts, so an element that leads back to itself
        // finds it here instead of being copied without end. Nested imports may add entries
        // meanwhile; a map keeps this reference valid.
        std::string& copyId = scope.importedIds[id];
        if (copyId.empty()) {
            copyId = "i" + std::to_string(++importCount_);
            const pugi::xml_node original = scope.source.element(id);
            within(reference,
                   [&] { setAttribute(copyElement(original, defs_, scope), "id", copyId); });
        }
        return "#" + copyId;
    }

    // Rewrites each url(...) in an attribute or a style sheet, so "url('#fade')" may become
    // "url(#i3)". The search goes on from the start of the replaced reference, so further ones in
    // the same text are found too.
    std::string importUrls(std::string text, Scope& scope) {
        constexpr std::string_view kOpen = "url(";
        for (size_t at = 0; (at = text.find(kOpen, at)) != text.npos;) {
            at += kOpen.size();
            const size_t length = text.find(')', at) - at;
            std::string reference = trim(text.substr(at, length));
            std::erase_if(reference, [](char c) { return c == '"' || c == '\''; });
            text.replace(at, length, import(reference, scope));
        }
        return text;
    }

    void copyAttribute(pugi::xml_attribute attribute, pugi::xml_node to, Scope& scope) {
        const std::string_view name = attribute.name();
        // Ids are left out because one source element may be copied many times; import gives a new
        // one where it is needed. The others are instructions that are read from the source node,
        // so the copy can do without them.
        if (isOneOf(name, {"id", "q:joint", "q:pivot", "q:slot", "q:option", "q:socket"})) return;
        const std::string value = fill(attribute.value(), scope);
        if (name == "href" || name == "xlink:href") {
            // Either spelling is written as plain href, so the output needs no xlink namespace.
            setAttribute(to, "href", import(value, scope));
        } else {
            setAttribute(to, attribute.name(), importUrls(value, scope));
        }
    }

    void copyAttributes(pugi::xml_node from, pugi::xml_node to, Scope& scope) {
        for (pugi::xml_attribute attribute : from.attributes()) copyAttribute(attribute, to, scope);
    }

    /// The child that a slot keeps, if any.
    static pugi::xml_node chosenOption(pugi::xml_node slot, const Pose& pose) {
        // The pose's choice wins if the slot has such an option. "none" keeps no option at all,
        // and a name the slot does not know falls through to its first option.
        const auto asked = pose.slots.find(slot.attribute("q:slot").value());
        if (asked != pose.slots.end()) {
            const auto option = slot.find_child_by_attribute("q:option", asked->second.c_str());
            if (option || asked->second == "none") return option;
        }
        return slot.find_child([](pugi::xml_node child) { return child.attribute("q:option"); });
    }

    void copyChildren(pugi::xml_node from, pugi::xml_node to, Scope& scope) {
        const bool isSlot = from.attribute("q:slot");
        const pugi::xml_node chosen = isSlot ? chosenOption(from, scope.pose) : pugi::xml_node();
        // Content of <defs> is copied only when import asks for it, and styles are copied by
        // newScope, so both are passed over here. In a slot, children without q:option stay beside
        // the chosen one.
        for (pugi::xml_node child : from) {
            if (child.type() != pugi::node_element) {
                // Elsewhere text is only the blank space between elements, which the parser was
                // told to keep.
                if (!isOneOf(from.name(), {"text", "tspan", "textPath", "style"})) continue;
                const std::string text = importUrls(fill(child.value(), scope), scope);
                to.append_child(pugi::node_pcdata).set_value(text.c_str());
            } else if (!isOneOf(child.name(), {"defs", "style", "q:pose", "q:defaults"}) &&
                       (!isSlot || !child.attribute("q:option") || child == chosen)) {
                copyElement(child, to, scope);
            }
        }
    }

    pugi::xml_node copyElement(pugi::xml_node from, pugi::xml_node parent, Scope& scope) {
        const std::string_view name = from.name();
        if (name == "q:actor") return copyActor(from, parent, scope);
        if (name.starts_with("q:")) throw Error("<" + std::string(name) + "> has no meaning here");

        pugi::xml_node to = parent.append_child(from.name());
        copyAttributes(from, to, scope);
        const auto joint = scope.pose.joints.find(from.attribute("q:joint").value());
        if (joint != scope.pose.joints.end()) {
            // The joint's transform goes to the right of the element's own and so acts first, in
            // the element's own coordinates. The pivot is therefore given in those coordinates as
            // well.
            const std::string own = to.attribute("transform").value();
            const std::string pivot = fill(from.attribute("q:pivot").as_string("0 0"), scope);
            setAttribute(to, "transform", trim(own + " " + joint->second.transformAbout(pivot)));
        }
        copyChildren(from, to, scope);
        // Held things come after the socket's own children and are drawn on top of them.
        if (auto socket = from.attribute("q:socket")) copyHolds(socket.value(), to, scope);
        return to;
    }

    void copyHolds(std::string_view socket, pugi::xml_node to, const Scope& scope) {
        // In the scope of a file the actor is empty, so the loop does not run and the null stage
        // is never used.
        for (pugi::xml_node hold : scope.actor.children("q:hold")) {
            if (fill(hold.attribute("socket").value(), *scope.stage) != socket) continue;
            // A prop looks the same in a paw as on the ground: it does not take the rig's line.
            pugi::xml_node group = to.append_child("g");
            setAttribute(group, "stroke", "none");
            // A hold is written where the actor is, so its variables and references belong to the
            // stage and not to the rig. Copying its attributes after the "none" above lets a
            // stroke of its own win.
            copyAttributes(hold, group, *scope.stage);
            copyChildren(hold, group, *scope.stage);
        }
    }

    pugi::xml_node copyActor(pugi::xml_node actor, pugi::xml_node parent, Scope& stage) {
        if (++actorDepth_ > kDeepestActor) throw Error("an actor contains itself");
        const std::string name = fill(actor.attribute("rig").value(), stage);
        // The outer group carries what the actor says and the inner one what the rig's root says.
        // The two transforms therefore nest, with the actor's applied last.
        pugi::xml_node group = parent.append_child("g");
        within("rig " + quote(name), [&] {
            // Made anew even for a rig that is already in the picture, so two actors with the same
            // rig can differ in pose and variables.
            Scope& scope = newScope(library_.rig(name, stage.source));
            scope.actor = actor;
            scope.stage = &stage;
            // Must come before the body is copied, which reads the pose and variables that this
            // sets.
            direct(scope, group);
            // A rig may set its line and colours on its root.
            pugi::xml_node body = group.append_child("g");
            for (pugi::xml_attribute attribute : scope.source.root().attributes()) {
                if (isGroupAttribute(attribute.name())) copyAttribute(attribute, body, scope);
            }
            // Only the element with the id "rig" is drawn. Anything else in the file appears only
            // if something refers to it.
            copyElement(scope.source.element("rig"), body, scope);
        });
        --actorDepth_;
        return group;
    }

    /// Shares the actor's attributes out between its pose, its variables and its group.
    void direct(Scope& scope, pugi::xml_node group) {
        const Rig& rig = scope.source.rig;
        Scope& stage = *scope.stage;
        // Only variables are filled in here and in the loop below. The rig is given the frame
        // along with the text.
        const std::string poses =
            fillVariables(scope.actor.attribute("pose").value(), stage.variables);
        // Whole poses go first, and single controls among the attributes are applied after them,
        // in the order written.
        rig.applyPoses(scope.pose, poses, picture_.frame);
        for (pugi::xml_attribute attribute : scope.actor.attributes()) {
            const std::string name = attribute.name();
            const std::string value = fillVariables(attribute.value(), stage.variables);
            if (name == "rig" || name == "pose") continue;
            // "outline" always goes to drawOutlines, even if the rig has a control called look.
            // Any other value does so only if the rig has no such control.
            if (name == "look" && (value == "outline" || !rig.hasControl(name))) {
                setAttribute(group, "q:look", value);
            } else if (scope.source.defaults.contains(name)) {
                // Declared defaults are tried before group attributes, so a rig that declares a
                // variable called fill receives it as a value and its group gets no fill.
                scope.variables[name] = value;
            } else if (isGroupAttribute(name) && !rig.hasControl(name)) {
                // The attribute was written on the stage, so a reference in it is looked up there.
                copyAttribute(attribute, group, stage);
            } else {
                // What is left over can only be meant as a control.
                rig.applyControl(scope.pose, name, value, picture_.frame);
            }
        }
        // copyHolds starts from the sockets and would silently leave out a hold that matches none,
        // so the names are checked here.
        for (pugi::xml_node child : scope.actor) {
            if (child.type() != pugi::node_element) continue;
            if (!isNamed(child, "q:hold")) throw Error("an actor may contain only <q:hold>");
            const std::string socket = fill(child.attribute("socket").value(), stage);
            if (!rig.hasSocket(socket)) throw Error("no socket " + quote(socket));
        }
    }

    Library& library_;
    const PictureSource& picture_;
    pugi::xml_document document_;
    pugi::xml_node defs_;
    // Scopes are held by reference while others are added, so the container must not move them, as
    // a vector would.
    std::deque<Scope> scopes_;
    // Counts across all scopes, which keeps the new ids distinct within the picture.
    int importCount_ = 0;
    int actorDepth_ = 0;
};

}  // namespace

// "a.svg#cat" gives the file a.svg in the folder and the element "cat". Without a hash the whole
// reference is the file. The frame and variables are left for the caller to set.
PictureSource PictureSource::at(const fs::path& folder, const std::string& reference) {
    const size_t hash = reference.find('#');
    return {.file = folder / reference.substr(0, hash),
            .element = hash == reference.npos ? "" : reference.substr(hash + 1)};
}

Drawing expand(Library& library, const PictureSource& picture) {
    return Expander(library, picture).run();
}

}  // namespace bake
