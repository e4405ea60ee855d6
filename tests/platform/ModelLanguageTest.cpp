/*
 * Runs short texts in the model language through a Library and checks the meshes, nodes, values
 * and error messages that result. A library is built from pairs of path and text; nodes() then
 * evaluates a model by name and gives its tree, while the shapes are only worked out when a mesh's
 * data is asked for. The helpers at the top wrap one text as a library and one body as a model
 * named m, and most tests go through them.
 */
#include "platform/model/Library.h"

#include <gmock/gmock.h>

namespace platform::model {
namespace {

using testing::ElementsAre;

Library libraryOf(const std::string& text) {
    return Library({{"a.model", text}});
}

MeshData meshOf(const std::string& body) {
    // The mesh is returned as a copy, because the library that holds it is gone at the end of this
    // statement.
    return libraryOf("model m {\n" + body + "\n}").nodes("m").mesh->data();
}

// Right only for a closed mesh whose faces all point outwards; the odd apex shows up any hole.
float volumeOf(const MeshData& mesh) {
    // Each triangle spans a tetrahedron with the apex, of signed volume a · (b × c) / 6. Faces
    // turned inwards count as negative.
    const auto corner = [&mesh](std::size_t i) { return mesh.vertices[mesh.indices[i]].position - Vec3(3, 5, 7); };
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

MATCHER_P(Near, wanted, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, wanted) < 1e-3f;
}

TEST(ModelLanguageTest, SolidsAreClosedAndFaceOutwards) {
    constexpr float pi = 3.14159f;
    // The volumes follow from plain formulas. A bevel of 1 turns the box of edge 2 into an
    // octahedron, 4/3; a taper of 0 makes a pyramid, 27 / 3 = 9; the hipped gable is one too, 2 *
    // 2 * 3 / 3 = 4. The quarter of a pipe is (4 - 1) * pi / 4, and the tube is 3 long, the length
    // of (1, 2, 2). Cylinders take a radius but rings a full width. The swapped corners, the
    // mirrors and the negative scale would all turn faces inwards if the winding were not put
    // right.
    const std::pair<const char*, float> cases[]{
        {"box (1, 2, 3)", 6},
        {"box from=(1, 1, 1) to=(0, 3, 2) shift=(1, 0)", 2},
        {"box 2 bevel=1", 4.0f / 3},
        {"box 3 taper=0", 9},
        {"wedge (1, 2, 3)", 3},
        {"gable (2, 3, 2) hip=1", 4},
        {"cylinder 1, 2 sides=64 axis=\"z\"", 2 * pi},
        {"cylinder 2, 1 hole=1 sides=64 arc=(0, 90) axis=\"x\"", 0.75f * pi},
        {"cone 1, 3 sides=64", pi},
        {"sphere (1, 2, 3) sides=64 smooth", 8 * pi},
        {"dome 1 sides=64 arc=(-90, 90)", pi / 3},
        {"torus 2, 1 sides=64 rings=64", 4 * pi * pi},
        {"lathe [(1, 2), (1, 0)] sides=64", 2 * pi},
        {"extrude [(0, 0), (0, 2), (1, 2), (1, 1), (2, 1), (2, 0)], 2 axis=\"x\"", 6},
        {"tube [(0, 0, 0), (1, 2, 2)], 1 sides=64", 3 * pi},
        {"loft round=0 axis=\"z\" { ring (1, 2); ring (1, 2) at=(0, 0, 3) }", 6},
        {"mirror { loft sides=64 { ring 2 at=(3, 1, 0); ring 2 at=(3, 0, 0) } }", 2 * pi},
        {"mirror { box 1 at=(2, 0, 0) scale=(1, -2, 1) }", 4},
    };
    // A polygon of 64 sides covers about 0.16 percent less than its circle, well inside the one
    // percent allowed.
    for (const auto& [body, volume] : cases)
        EXPECT_NEAR(volumeOf(meshOf(body)), volume, volume * 0.01f) << body;
}

TEST(ModelLanguageTest, ExpressionsGiveTheirValues) {
    // Some rules show only here. A remainder takes the sign of the divisor, so -1 % 3 is 2. A
    // range binds more loosely than a sum, so 1..2 + 1 runs to 3. An index wraps round: 3 in a
    // list of two is 1, which gives 5. The unknown name 'missing' would be an error, so the
    // untaken sides of && and ?: must not be evaluated. Sines are in degrees, and random depends
    // on its arguments alone.
    const std::pair<std::string, std::string> cases[]{
        {"1 + 2 * 3 - -1", "8"},
        {"-1 % 3", "2"},
        {"((1, 2, 3) * 2 + (0, 1, 0)).y", "5"},
        {"[n * n for n in 1..2 + 1]", "(1, 4, 9)"},
        {"[4, 5][3]", "5"},
        {"1 > 2 && missing || \"a\" + 1 == \"a1\" ? \"yes\" : missing", "yes"},
        {"mix(#000, shade(#f00, 2), 1)", "#ffffffff"},
        {"hsv(120, 1, 1)", "#00ff00ff"},
        {"clamp(round(10 * sin(30)), 0, 4)", "4"},
        {"random(1, 2) == random(1, 2) && random(1, 2) != random(2, 1)", "1"},
    };
    // The value is read back as a node's name, since adding it to a string turns it into text.
    for (const auto& [expression, value] : cases)
        EXPECT_EQ(libraryOf("model m { node \"\" + (" + expression + ") }").nodes("m").children.at(0).name, value)
            << expression;
}

TEST(ModelLanguageTest, PiecesTakeParametersColoursAndABody) {
    Library library = libraryOf(R"(
        piece stand(height, width = height * 2) {
            box (width, height, 1) on=(0, 0, 0)
            children at=(0, height, 0) color=shade(color, 0)
        }
        model m(count = 1) {
            let height = 5
            repeat count step=(10, 0, 0) centered { stand 1 color=#f00 { box (1, height, 1) on=(0, 0, 0) glowing } }
        })");
    const Mesh& mesh = *library.nodes("m", {{"count", 3}}).mesh;
    // Three copies 10 apart, centred, stand at -10, 0 and 10, and each is 2 wide, hence -11 to 11.
    EXPECT_THAT(mesh.bounds().min, Near(Vec3(-11, 0, -0.5)));
    // The body sees the model's height of 5, not the piece's parameter of 1, so the top is at 1 +
    // 5 = 6; with the parameter it would be 2.
    EXPECT_THAT(mesh.bounds().max, Near(Vec3(11, 6, 0.5)));
    EXPECT_EQ(mesh.data().vertices.front().color, (Color32{255, 0, 0}));
    // The body is placed after the piece's own box, and shade with 0 turns the red it inherits
    // into black.
    EXPECT_EQ(mesh.data().vertices.back().color, (Color32{0, 0, 0}));
    EXPECT_EQ(mesh.data().vertices.back().finish, Finish::glowing);

    // Equal parameters must give the very same mesh, not a second one that looks alike.
    EXPECT_EQ(library.nodes("m", {{"count", 3}}).mesh.get(), &mesh);
    EXPECT_NE(library.nodes("m", {{"count", 2}}).mesh.get(), &mesh);
}

TEST(ModelLanguageTest, MirroredNodesKeepTheirAxesAndTheirOwnShapes) {
    // The mirror runs its body twice, with side positive first, so the first node is A and the
    // second, hidden one is B.
    Library library = libraryOf(R"(
        piece part(name) { node name tag="Part" hidden=name == "B" { children } }
        model m { mirror { part side > 0 ? "A" : "B" at=(2, 1, 0) { box 1 at=(1, 0, 0) } } })");
    const Node& root = library.nodes("m");
    EXPECT_FALSE(root.mesh);
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_FALSE(root.children[0].hidden);

    const Node& mirrored = root.children[1];
    EXPECT_TRUE(mirrored.hidden);
    EXPECT_EQ(mirrored.tag, "Part");
    EXPECT_THAT(mirrored.position, Near(Vec3(-2, 1, 0)));
    // The reflection is not kept as a flipped axis: the node's rotation stays plain, and the mesh
    // itself has its centre at -1 instead of 1.
    EXPECT_THAT(mirrored.rotation * kRight, Near(kRight));
    EXPECT_THAT(mirrored.mesh->bounds().center(), Near(-kRight));
}

TEST(ModelLanguageTest, ShapesWaitUntilTheMeshIsWanted) {
    Library library = libraryOf("model m { box missing; node \"N\" }");
    // The unknown name sits in a shape. If nodes() evaluated it, the error would come a line
    // early, outside the check.
    const Node& root = library.nodes("m");
    EXPECT_THROW(root.mesh->data(), ModelError);
}

TEST(ModelLanguageTest, TheNearestDefinitionOfANameHolds) {
    // Seen from town/deep, c comes from the file itself, b from the folder above and a from
    // common, which gives 123. The folder towns shares only the first letters of town, so its a
    // must not count and its z must not be listed.
    Library library({{"common/c.model", "let a = 1; let b = 1; let c = 1"},
                     {"town/x.model", "let b = 2; let c = 2; model x { }"},
                     {"town/deep/y.model", "let c = 3; model y { node \"\" + a + b + c }"},
                     {"towns/z.model", "let a = 4; model z { }"}});
    EXPECT_EQ(library.nodes("y").children.at(0).name, "123");
    EXPECT_THAT(library.namesIn("town"), ElementsAre("x", "y"));
    EXPECT_THAT(library.namesIn("towns/z.model"), ElementsAre("z"));
}

TEST(ModelLanguageTest, AFaultIsReportedWithItsPlace) {
    // Places are file, line and column, counted from 1, and point at the cause: an unclosed brace
    // is reported where it opens, not at the end of the text. The last case has no place, because
    // no text defines the model.
    const std::pair<const char*, const char*> cases[]{
        {"model m {\n  blob 1\n}", "a.model:2:3: unknown shape or piece 'blob'"},
        {"model m {\n  box 1 colour=#fff\n}", "a.model:2:9: 'box' has no use for 'colour'"},
        {"model m { box (1,\n 2) }", "a.model:1:15: expected 3 numbers, not '(1, 2)'"},
        {"model m { box wide }", "a.model:1:15: unknown name 'wide'"},
        {"model m { cone 1 }", "a.model:1:11: 'cone' needs its 'height'"},
        {"model m { box 1 / 0 }", "a.model:1:17: the result is not a number"},
        {"model m { box 1 color=#12 }", "a.model:1:23: '#12' is not a colour"},
        {"model m { text \"A, 1 }", "a.model:1:16: this string is never closed"},
        {"model m { box 1", "a.model:1:9: this '{' is never closed"},
        {"model m { ring 1 }", "a.model:1:11: a ring belongs in a loft"},
        {"model m { m }", "a.model:1:11: 'm' uses itself without end"},
        {"let a = a\nmodel m { box a }", "a.model:1:1: 'a' depends on itself"},
        {"model m { }\nmodel m { }", "a.model:2:1: 'm' is already defined at a.model:1:1"},
        {"model n { }", "there is no model 'm'"},
    };
    // Asking for the data matters, as faults inside shapes do not appear before that.
    for (const auto& [text, message] : cases)
        EXPECT_THAT([text] { libraryOf(text).nodes("m").mesh->data(); }, testing::ThrowsMessage<ModelError>(message));
}

} // namespace
} // namespace platform::model
