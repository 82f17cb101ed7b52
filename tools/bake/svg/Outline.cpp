/*
 * Redraws the parts of a finished picture that have the outline look as line art, changing the
 * document in place. visit walks down from the root with a Pen that gathers inherited settings,
 * puts a copy in place of each <use>, and hands the shapes to inkShape to be repainted or removed.
 * References must already lead to direct children of the root's <defs>, the only place where
 * inlineUse looks.
 */
#include "bake/svg/Outline.h"

#include <cmath>
#include <set>

#include "bake/base/Error.h"
#include "bake/base/Text.h"
#include "bake/base/Xml.h"

namespace bake {
namespace {

// A <use> that contains itself would be copied into itself for ever; this depth ends it.
constexpr int kDeepestNesting = 200;

// Elements in neither set, such as <defs> and gradients, are left alone with all they contain.
const std::set<std::string_view> kShapes = {"path", "rect",     "circle",  "ellipse",
                                            "line", "polyline", "polygon", "text"};
const std::set<std::string_view> kGroups = {"g", "svg"};

/// What an element inherits.
struct Pen {
    bool outline = false;
    // These two start as SVG does, with a fill and no stroke.
    bool stroked = false;
    bool filled = true;
    // "none", "solid" and "white" have an effect; with anything else the shape's own fill decides.
    std::string ink;
    double lineWidth = 4;  ///< In pixels of the picture.
    // The product of all scales from the root down to this element.
    double scale = 1;
    int depth = 0;
};

/// By how much an element's transform and view box stretch a line, on average.
double scaleOf(pugi::xml_node node) {
    // Works with areas so that uneven scaling averages out: scale(2) gives 4 and so a factor of 2,
    // while scale(4 1) gives 4 and also 2. Moves and turns do not change a line's width and are
    // skipped.
    double area = 1;
    for (const std::string& step : split(node.attribute("transform").value(), ")")) {
        const bool isScale = step.find("scale") != step.npos;
        if (!isScale && step.find("matrix") == step.npos) continue;
        const std::vector<double> n = toNumbers(step.substr(step.find('(') + 1));
        if (isScale && !n.empty()) area *= n.front() * n.back();
        if (!isScale && n.size() == 6) area *= n[0] * n[3] - n[1] * n[2];
    }
    double scale = std::sqrt(std::abs(area));
    const std::vector<double> box = toNumbers(node.attribute("viewBox").value());
    if (box.size() == 4) {
        // The smaller ratio counts, since by default SVG fits the whole view box in. A box 200
        // wide shown 100 wide, and halved in height too, gives 0.5.
        scale *= std::min(node.attribute("width").as_double(box[2]) / box[2],
                          node.attribute("height").as_double(box[3]) / box[3]);
    }
    return scale;
}

// A style would override the attributes that inkShape sets and would hide its values from inherit,
// so this must run before both.
void styleToAttributes(pugi::xml_node node) {
    for (const std::string& rule : split(node.attribute("style").value(), ";")) {
        const std::vector<std::string> sides = split(rule, ":");
        if (sides.size() == 2) setAttribute(node, trim(sides[0]).c_str(), trim(sides[1]));
    }
    node.remove_attribute("style");
}

/// Makes a <use> a group with its own copy, since each use may need another line width.
void inlineUse(pugi::xml_node use, pugi::xml_node defs) {
    const std::string id = use.attribute("href").as_string("#") + 1;
    pugi::xml_node copy = use.append_copy(defs.find_child_by_attribute("id", id.c_str()));
    // Several copies of one element must not share an id.
    copy.remove_attribute("id");
    // A <symbol> is not drawn where it stands, but an <svg> is, and it keeps the view box. Only
    // such a copy takes its size from the <use>.
    if (isNamed(copy, "symbol")) copy.set_name("svg");
    for (const char* side : {"width", "height"}) {
        if (isNamed(copy, "svg") && use.attribute(side))
            setAttribute(copy, side, use.attribute(side).value());
    }
    // The shift stands last and so applies before the transform of the <use>, as SVG defines x and
    // y.
    const std::string shift = " translate(" + toText(use.attribute("x").as_double()) + " " +
                              toText(use.attribute("y").as_double()) + ")";
    setAttribute(use, "transform", trim(use.attribute("transform").value() + shift));
    use.set_name("g");
    use.remove_attribute("href");
}

// The pen is passed by value, so changes reach this element and what is below it but not its
// siblings. A missing attribute leaves the inherited setting.
Pen inherit(Pen pen, pugi::xml_node node) {
    if (++pen.depth > kDeepestNesting) throw Error("a <use> contains itself");
    if (auto look = node.attribute("q:look"))
        pen.outline = look.value() == std::string_view("outline");
    if (auto stroke = node.attribute("stroke"))
        pen.stroked = stroke.value() != std::string_view("none");
    if (auto fill = node.attribute("fill")) pen.filled = fill.value() != std::string_view("none");
    pen.ink = node.attribute("q:ink").as_string(pen.ink.c_str());
    pen.lineWidth = node.attribute("q:line").as_double(pen.lineWidth);
    pen.scale *= scaleOf(node);
    return pen;
}

void inkShape(pugi::xml_node shape, const Pen& pen) {
    const bool marked = pen.ink == "solid" || pen.ink == "white";
    // A shape with neither a stroke nor an ink mark, such as plain shading, has no place in line
    // art and is removed. The test for scale 0 also protects the division below.
    if (pen.ink == "none" || pen.scale == 0 || (!pen.stroked && !marked)) {
        shape.parent().remove_child(shape);
        return;
    }
    // Regions tells what is white by nature from bare paper by this all but invisible tint.
    const bool white =
        pen.ink == "white" || shape.attribute("fill").value() == std::string_view("#fff");
    const char* colour = pen.ink == "solid" ? "#000" : white ? "#fffffe" : "#fff";
    // A filled shape is painted and not left open, so that it still hides the lines behind it.
    setAttribute(shape, "fill", pen.filled ? colour : "none");
    if (!pen.stroked) return;
    if (marked && !pen.filled) {
        // A broad stroke that stands for a shape (a brow, a thin tail) keeps its own width.
        setAttribute(shape, "stroke", colour);
        return;
    }
    setAttribute(shape, "stroke", "#000");
    // Undoes the scaling, so lines look equally wide everywhere: 4 pixels at a scale of 2 are
    // written as 2.
    setAttribute(shape, "stroke-width", toText(pen.lineWidth / pen.scale));
    setAttribute(shape, "stroke-linejoin", "round");
    setAttribute(shape, "stroke-linecap", "round");
}

void visit(pugi::xml_node node, const Pen& inherited, pugi::xml_node defs) {
    // Must come before the test of names, which the <use> passes only once it has become a group.
    if (isNamed(node, "use")) inlineUse(node, defs);
    const bool isShape = kShapes.contains(node.name());
    if (!isShape && !kGroups.contains(node.name())) return;

    styleToAttributes(node);
    const Pen pen = inherit(inherited, node);
    if (pen.outline) {
        // Line art is opaque, but an opacity of 0 stays, so that what was hidden does not appear.
        if (node.attribute("opacity").as_double(1) > 0) node.remove_attribute("opacity");
        for (const char* name : {"filter", "fill-opacity", "stroke-opacity"})
            node.remove_attribute(name);
        // inkShape may have deleted the node, so nothing may touch it afterwards.
        if (isShape) return inkShape(node, pen);
    }
    // Listed beforehand, because visiting a child may remove it from the tree.
    const std::vector<pugi::xml_node> children(node.begin(), node.end());
    for (pugi::xml_node child : children) visit(child, pen, defs);
}

}  // namespace

void drawOutlines(pugi::xml_node root) {
    const auto hasLook = [](pugi::xml_node node) { return node.attribute("q:look"); };
    // Without any q:look the picture keeps its <use> elements and styles as they are. With one,
    // the walk covers the whole picture, and parts without the outline look have theirs unfolded
    // as well.
    if (hasLook(root) || root.find_node(hasLook)) visit(root, {}, root.child("defs"));
}

}  // namespace bake
