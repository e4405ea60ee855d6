/*
 * Evaluates a model into a tree of nodes without building shapes. buildNodes binds the arguments
 * and fills the root; make adds a child for each node statement and fills it in turn, with parent_
 * marking where new children go. Each mesh keeps a closure that runs the mesh pass later.
 */
#include "platform/model/NodePass.h"

#include "platform/model/MeshPass.h"

#include <utility>

namespace platform::model {
namespace {

// The rotation in a matrix that may also scale, and mirror in x.
Quat rotationOf(const Mat4& matrix) {
    const Vec3 forward = glm::normalize(Vec3(matrix[2]));
    // The x column is never read, so a mirrored x gives the same turn as a plain one. The y and z
    // columns must not be zero or parallel.
    const Vec3 right = glm::normalize(glm::cross(Vec3(matrix[1]), forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

class NodePass final : public Interpreter {
public:
    NodePass() : Interpreter(&Effects::nodes) {}

    void fill(Node& node, const Closure& body, const Placement& placement) {
        // The body and placement are captured by value because the mesh is built after this call
        // has returned.
        if (body.surroundings.resolve(body.block->effects).shapes)
            node.mesh = std::make_shared<Mesh>([body, placement] { return buildMesh(body, placement); });
        Node* const outer = std::exchange(parent_, &node);
        run(*body.block, body.surroundings, placement);
        parent_ = outer;
    }

private:
    void make(const Statement& statement, Attributes& attributes, const Surroundings& surroundings,
              const Placement& placement) override {
        // The reference holds while the node is filled, since parent_ then points at the node and
        // its siblings' list does not grow.
        Node& node = parent_->children.emplace_back();
        attributes.nameNext("name");
        node.name = attributes.need<std::string>("name");
        node.tag = attributes.get("tag", std::string());
        node.hidden = attributes.get("hidden", false);
        // Asked for ahead of within, which asks for a scale too.
        node.scale = attributes.get("scale", kOne);

        // The object takes the place and the turn. What groups around it scale or mirror stays in its mesh.
        Placement inner = placement.within(attributes);
        node.position = inner.matrix[3];
        node.rotation = rotationOf(inner.matrix);
        // What is left once place and turn are taken out. In a group scaled by 2, a node at x = 3
        // gets position 6, and a scale of 2 remains for its contents.
        inner.matrix = glm::inverse(composeMatrix(node.position, node.rotation, kOne)) * inner.matrix;
        fill(node, {&statement.body, surroundings}, inner);
    }

    Node* parent_ = nullptr;
};

} // namespace

Node buildNodes(const Definition& model, Attributes& arguments) {
    const Placement origin;
    // Parameters take their arguments first, the placement reads its own next, and whatever is
    // left then is an error.
    const Scope scope = Interpreter::bindParameters(model, arguments, origin.color);
    const Placement placement = origin.within(arguments);
    arguments.rejectLeftovers();

    Node root;
    root.name = model.name;
    NodePass().fill(root, {&model.body, {scope, nullptr}}, placement);
    return root;
}

} // namespace platform::model
