// Writes a node subtree as indented JSON with the fields QA and tests read.
#include "platform/headless/tree_dump.h"

#include "engine/node/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image_button.h"
#include "engine/ui/menu.h"
#include "platform/headless/json_text.h"

namespace headless {

// The casts are tried in turn and the first match decides. An empty result is what makes writeNode
// leave out the "file" field.
std::string nodeFile(const engine::Node& node) {
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) return sprite->file();
    if (auto* button = dynamic_cast<const engine::ImageButton*>(&node)) return button->normalFile();
    if (auto* particles = dynamic_cast<const engine::ParticleSystem*>(&node))
        return particles->file();
    return {};
}

namespace {

const char* boolText(bool value) { return value ? "true" : "false"; }

// Appends the node and, by recursion, its whole subtree to out. It ends on the closing brace
// without a newline, so the caller can add a comma or a line break. Depth counts steps of two
// spaces.
void writeNode(const engine::Node& node, int depth, std::string& out) {
    const std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
    const std::string in = pad + "  ";
    // Each field ends with a comma, which is valid JSON only because "children" is written last
    // for every node, even when it is empty. The value is not quoted here.
    auto field = [&](const char* name, const std::string& value) {
        out += in + '"' + name + "\": " + value + ",\n";
    };
    out += pad + "{\n";
    field("type", jsonString(node.typeName()));
    if (const std::string file = nodeFile(node); !file.empty()) field("file", jsonString(file));
    field("x", jsonNumber(node.position().x));
    field("y", jsonNumber(node.position().y));
    field("anchorX", jsonNumber(node.anchorPoint().x));
    field("anchorY", jsonNumber(node.anchorPoint().y));
    field("scaleX", jsonNumber(node.scaleX()));
    field("scaleY", jsonNumber(node.scaleY()));
    field("rotation", jsonNumber(node.rotation()));
    field("opacity", std::to_string(node.opacity()));
    field("visible", boolText(node.isVisible()));
    field("z", std::to_string(node.localZOrder()));
    field("tag", std::to_string(node.tag()));
    field("actions", std::to_string(node.numberOfRunningActions()));
    if (auto* button = dynamic_cast<const engine::ImageButton*>(&node))
        field("enabled", boolText(button->isEnabled()));
    if (auto* menu = dynamic_cast<const engine::Menu*>(&node))
        field("enabled", boolText(menu->isEnabled()));
    if (auto* particles = dynamic_cast<const engine::ParticleSystem*>(&node))
        field("emitting", boolText(particles->isEmitting()));

    const auto& children = node.children();
    if (children.empty()) {
        out += in + "\"children\": []\n";
    } else {
        out += in + "\"children\": [\n";
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Depth grows by two because the array takes a level of its own: the root's brace has
            // no indent, its fields two spaces, its children's braces four.
            writeNode(*children[i], depth + 2, out);
            // Commas go between siblings only: with three children, indexes 0 and 1 get one and
            // index 2 does not.
            out += i + 1 < children.size() ? ",\n" : "\n";
        }
        out += in + "]\n";
    }
    out += pad + "}";
}

}  // namespace

std::string dumpTree(const engine::Node& root) {
    std::string out;
    writeNode(root, 0, out);
    out += '\n';
    return out;
}

}  // namespace headless
