// The faces of the solids: caps and walls, their planes, the convex pieces
// of plain plates, and faces cut by a splitting plane.
#include "cls3DInspector.h"
#include "view3d/cls3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace quarnel::view3d {
namespace {

using Outline = std::vector<std::array<double, 2>>; // (u, v) across a member

// Member outlines with the corner order of the model's sections: flanges
// 2·0.1 wide and 0.02 thick, web 2·0.01 (I, T) or 0.02 (L, C), height 0.3.
Outline Profile(const std::string& shape) {
    const double b = 0.1, t = 0.02, w = 0.01, h = 0.3;
    if (shape == "I")
        return {{-b, 0}, {b, 0},  {b, t},      {w, t},      {w, h - t}, {b, h - t},
                {b, h},  {-b, h}, {-b, h - t}, {-w, h - t}, {-w, t},    {-b, t}};
    if (shape == "IT") return {{-b, 0}, {b, 0}, {b, t}, {w, t}, {w, h}, {-w, h}, {-w, t}, {-b, t}};
    if (shape == "T")
        return {{-w, 0}, {w, 0}, {w, h - t}, {b, h - t}, {b, h}, {-b, h}, {-b, h - t}, {-w, h - t}};
    if (shape == "L") return {{0, 0}, {b, 0}, {b, t}, {2 * w, t}, {2 * w, h}, {0, h}};
    if (shape == "C")
        return {{0, 0}, {b, 0}, {b, t}, {2 * w, t}, {2 * w, h - t}, {b, h - t}, {b, h}, {0, h}};
    if (shape == "O") {
        Outline circle;
        for (int k = 0; k < 12; ++k)
            circle.push_back({b * std::cos(k * M_PI / 6), b * std::sin(k * M_PI / 6)});
        return circle;
    }
    return {{-b, -h}, {b, -h}, {b, h}, {-b, h}}; // "R" and the plain box
}

// The outline in the plane x = 0, u along Y, v along Z.
void AddMember(cls3D& scene, const std::string& shape, float length, bool doubleSided) {
    std::vector<float> x, y, z;
    for (const auto& [u, v] : Profile(shape == "" ? "R" : shape)) {
        x.push_back(0);
        y.push_back(float(u));
        z.push_back(float(v));
    }
    scene.AddSolid(shape, x, y, z, length, 0, 0, 0x00FF00, doubleSided);
}

std::vector<SceneFace> AllFaces(const cls3D& scene) {
    std::vector<SceneFace> faces;
    for (const BspNode& node : scene.Nodes())
        for (const SceneFace& face : node.Faces)
            faces.push_back(face);
    return faces;
}

std::vector<Point3> Corners(const cls3D& scene, const SceneFace& face) {
    std::vector<Point3> corners;
    for (std::int32_t v : face.Vertices) {
        const SceneVertex& p = scene.Vertices()[v];
        corners.push_back({p.X, p.Y, p.Z});
    }
    return corners;
}

TEST(SceneFaces, CapsAndWallsByShapeAndDoubleSidedness) {
    struct Case {
        std::string shape;
        float length;
        bool doubleSided;
        std::size_t faces;
    } cases[] = {
        {"", 0, false, 1},    {"", 0, true, 1},  // a flat plate is its base
        {"", 2, false, 6},                       // bottom, top, 4 walls
        {"R", 2, false, 6},   {"R", 2, true, 1}, // the web plate
        {"I", 2, false, 18},  {"I", 2, true, 3}, // 3 + 3 caps, 12 walls; the 3 plates
        {"I", 0, false, 3},   {"I", 0, true, 3}, // flat: the base pieces
        {"T", 2, false, 12},  {"T", 2, true, 2}, // 2 + 2 caps, 8 walls
        {"IT", 2, false, 12}, {"IT", 2, true, 2},
        {"L", 2, false, 10},  {"L", 2, true, 2},  // 2 + 2 caps, 6 walls
        {"C", 2, false, 14},  {"C", 2, true, 3},  // 3 + 3 caps, 8 walls
        {"O", 2, false, 14},  {"O", 2, true, 12}, // no plate shape: every wall
    };
    for (const Case& c : cases) {
        cls3D scene;
        AddMember(scene, c.shape, c.length, c.doubleSided);
        const std::vector<SceneFace> faces = cls3DInspector(scene).SolidFaces();
        EXPECT_EQ(faces.size(), c.faces)
            << '"' << c.shape << "\" " << c.length << ' ' << c.doubleSided;

        Point3 sum{0, 0, 0};
        for (const SceneFace& f : faces) {
            const std::vector<Point3> corners = Corners(scene, f);
            EXPECT_TRUE(Convex(corners)) << c.shape;
            // The unit normal by the right-hand rule, every corner in the plane.
            const Point3 area = AreaVector(corners);
            const double size = std::sqrt(Dot(area, area));
            for (int a = 0; a < 3; ++a)
                EXPECT_NEAR(f.Normal[a], area[a] / size, 1e-6) << c.shape;
            for (const Point3& p : corners)
                EXPECT_NEAR(f.Normal[0] * p[0] + f.Normal[1] * p[1] + f.Normal[2] * p[2], f.D,
                            1e-6);
            EXPECT_EQ(f.Color, 0x00FF00);
            EXPECT_EQ(f.Hidden, std::vector<bool>(f.Vertices.size(), false));
            for (int a = 0; a < 3; ++a)
                sum[a] += area[a];
        }
        // Bottom in the stored order, top reversed and walls turned alike
        // close the solid: the area vectors of its faces cancel.
        if (c.length > 0 && !c.doubleSided) {
            for (int a = 0; a < 3; ++a)
                EXPECT_NEAR(sum[a], 0, 1e-6) << c.shape;
        }
    }
}

TEST(SceneFaces, AnOutlineShorterThanItsProfileGivesTheFacesItHas) {
    cls3D scene;
    AddMember(scene, "", 2, true); // plain, DoubleSided: walls (b1, b0) and (b4, b3)
    scene.AddSolid("I", {0, 0, 0, 0}, {0, 1, 1, 0}, {0, 0, 1, 1}, 0, 0, 0, 0, false);
    EXPECT_EQ(cls3DInspector(scene).SolidFaces().size(), 1u);
}

TEST(SceneFaces, APlaneComesFromTheFirstCornerThatSpansAnArea) {
    struct Case {
        const char* what;
        std::vector<float> x, y;
        std::size_t faces;
    } cases[] = {
        {"first three in a row", {0, 1, 2, 2, 0}, {0, 0, 0, 1, 1}, 1},
        {"first four in a row", {0, 1, 2, 3, 0}, {0, 0, 0, 0, 1}, 1},
        {"all in a row", {0, 1, 2, 3}, {0, 0, 0, 0}, 0},
        {"all on one point", {5, 5, 5}, {5, 5, 5}, 0},
    };
    for (const Case& c : cases) {
        cls3D scene;
        scene.AddSolid("", c.x, c.y, std::vector<float>(c.x.size(), 0), 0, 0, 0, 0, false);
        scene.CreateScene();
        const std::vector<SceneFace> faces = AllFaces(scene);
        ASSERT_EQ(faces.size(), c.faces) << c.what;
        if (c.faces) {
            EXPECT_DOUBLE_EQ(faces[0].Normal[2], 1) << c.what; // counter-clockwise from above
            EXPECT_DOUBLE_EQ(faces[0].D, 0);
        }
    }
}

// A plate at level 0.5; its outline as plan points.
struct Plate {
    const char* what;
    std::vector<std::array<float, 2>> outline;
    std::size_t pieces;
};

bool InsidePlan(const std::vector<Point3>& polygon, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point3 &a = polygon[i], &b = polygon[j];
        if ((a[1] > y) != (b[1] > y) && x < a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1]))
            inside = !inside;
    }
    return inside;
}

TEST(SceneFaces, APlateWithANotchIsCutIntoConvexPiecesAlongHiddenEdges) {
    const Plate plates[] = {
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
        {"L from its inner corner", {{1, 1}, {1, 2}, {0, 2}, {0, 0}, {2, 0}, {2, 1}}, 2},
        {"L clockwise", {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 2},
        {"U", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        {"L with a corner on a straight edge",
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
         2},
        {"convex hexagon", {{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}, {-1, 1}}, 1},
    };
    for (const Plate& p : plates) {
        for (const bool thick : {false, true}) {
            cls3D scene;
            std::vector<float> x, y;
            std::vector<Point3> outline;
            for (const auto& [px, py] : p.outline) {
                x.push_back(px);
                y.push_back(py);
                outline.push_back({px, py, 0.5});
            }
            scene.AddSolid("", x, y, std::vector<float>(x.size(), 0.5f), 0, 0, thick ? 0.25f : 0, 0,
                           thick);
            scene.CreateScene();
            std::vector<std::vector<Point3>> pieces;
            std::vector<SceneFace> faces;
            for (const SceneFace& f : AllFaces(scene))
                if (std::fabs(std::fabs(f.Normal[2]) - 1) < 1e-9 &&
                    std::fabs(f.D * f.Normal[2] - 0.5) < 1e-6) {
                    pieces.push_back(Corners(scene, f));
                    faces.push_back(f);
                }
            // A DoubleSided thick plate has no caps; the flat one is its base.
            if (thick) {
                EXPECT_TRUE(pieces.empty()) << p.what;
                continue;
            }
            ASSERT_EQ(pieces.size(), p.pieces) << p.what;
            const Point3 turn = AreaVector(outline);
            double area = 0;
            for (std::size_t k = 0; k < pieces.size(); ++k) {
                EXPECT_TRUE(Convex(pieces[k])) << p.what;
                // Each piece turns as the outline does, so its normal does too.
                EXPECT_GT(Dot(AreaVector(pieces[k]), turn), 0) << p.what;
                EXPECT_GT(faces[k].Normal[2] * turn[2], 0) << p.what;
                area += Area(pieces[k]);
                // An edge is outlined exactly when it runs along the outline.
                const std::size_t m = pieces[k].size();
                for (std::size_t i = 0; i < m; ++i) {
                    const Point3 &a = pieces[k][(i + m - 1) % m], &b = pieces[k][i];
                    bool along = false;
                    for (std::size_t j = 0; j < outline.size(); ++j) {
                        const Point3 &p0 = outline[j], &p1 = outline[(j + 1) % outline.size()];
                        const Point3 e = Minus(p1, p0);
                        auto on = [&](const Point3& q) {
                            const Point3 d = Minus(q, p0);
                            const double t = Dot(d, e) / Dot(e, e);
                            const Point3 off = Cross(d, e);
                            return std::sqrt(Dot(off, off)) < 1e-9 && t > -1e-9 && t < 1 + 1e-9;
                        };
                        along = along || (on(a) && on(b));
                    }
                    EXPECT_EQ(faces[k].Hidden[i], !along)
                        << p.what << " piece " << k << " edge " << i;
                }
            }
            EXPECT_NEAR(area, Area(outline), 1e-6) << p.what;
            // Every point inside the outline lies in exactly one piece.
            for (double sx = -0.95; sx < 3.1; sx += 0.1)
                for (double sy = -0.05; sy < 2.1; sy += 0.1) {
                    int in = 0;
                    for (const auto& piece : pieces)
                        in += InsidePlan(piece, sx, sy);
                    EXPECT_EQ(in, InsidePlan(outline, sx, sy) ? 1 : 0)
                        << p.what << ' ' << sx << ' ' << sy;
                }
        }
    }
}

TEST(SceneFaces, AThickPlateWithANotchHasConvexCapsAndClosesUp) {
    cls3D scene;
    scene.AddSolid("", {0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}, {0, 0, 0, 0, 0, 0}, 0, 0, 0.2f, 0,
                   false);
    scene.CreateScene();
    const std::vector<SceneFace> faces = AllFaces(scene);
    EXPECT_GE(faces.size(), 2u + 2 + 6); // at least two pieces a cap, six walls
    Point3 sum{0, 0, 0};
    for (const SceneFace& f : faces) {
        const std::vector<Point3> corners = Corners(scene, f);
        EXPECT_TRUE(Convex(corners));
        const Point3 area = AreaVector(corners);
        for (int a = 0; a < 3; ++a)
            sum[a] += area[a];
    }
    for (int a = 0; a < 3; ++a)
        EXPECT_NEAR(sum[a], 0, 1e-6);
}

std::vector<Point3> Raised(std::vector<Point3> points, double dz) {
    for (Point3& p : points)
        p[2] += dz;
    return points;
}

class Classification : public ::testing::Test {
protected:
    cls3D scene;
    cls3DInspector inspect{scene};
    // The plane x = 0.5, its normal along +X.
    SceneFace splitter = *inspect.Face({{0.5, 10, 10}, {0.5, 11, 10}, {0.5, 10, 11}});

    // Checks the two pieces of a face cut by the splitter: each on its side,
    // together the face, the cut edge Hidden in both and every other edge
    // keeping the flag of the face's edge it lies on.
    void ExpectCut(const SceneFace& face, const cls3DInspector::Classified& c) {
        ASSERT_EQ(c.side, 3);
        ASSERT_TRUE(c.negative && c.positive);
        const std::vector<Point3> original = Corners(scene, face);
        double area = 0;
        for (const SceneFace* piece : {&*c.negative, &*c.positive}) {
            const bool negative = piece == &*c.negative;
            const std::vector<Point3> corners = Corners(scene, *piece);
            area += Area(corners);
            EXPECT_GT(Dot(AreaVector(corners), AreaVector(original)), 0);
            for (const Point3& p : corners)
                EXPECT_TRUE(negative ? p[0] <= 0.5 + 1e-6 : p[0] >= 0.5 - 1e-6);
            const std::size_t m = corners.size();
            for (std::size_t i = 0; i < m; ++i) {
                const Point3 &a = corners[(i + m - 1) % m], &b = corners[i];
                bool expected = true; // the cut, unless along an edge of the face
                const std::size_t n = original.size();
                for (std::size_t j = 0; j < n; ++j) {
                    const Point3 &p0 = original[(j + n - 1) % n], &p1 = original[j];
                    const Point3 e = Minus(p1, p0);
                    auto on = [&](const Point3& q) {
                        const Point3 off = Cross(Minus(q, p0), e);
                        const double t = Dot(Minus(q, p0), e) / Dot(e, e);
                        return std::sqrt(Dot(off, off)) < 1e-6 && t > -1e-6 && t < 1 + 1e-6;
                    };
                    if (on(a) && on(b) &&
                        !(std::fabs(a[0] - 0.5) < 1e-6 && std::fabs(b[0] - 0.5) < 1e-6))
                        expected = face.Hidden[j];
                }
                EXPECT_EQ(piece->Hidden[i], expected)
                    << (negative ? "negative" : "positive") << " edge " << i;
            }
        }
        EXPECT_NEAR(area, Area(original), 1e-6);
    }
};

TEST_F(Classification, AQuadCrossedByThePlaneBecomesTwoPiecesSharingAHiddenCut) {
    struct Case {
        std::vector<Point3> quad;
        std::vector<bool> hidden;
    } cases[] = {
        {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {false, false, false, false}},
        {{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, {false, false, false, false}},
        // Flags of crossed and uncrossed edges carry over to their parts.
        {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {true, true, false, true}},
        {{{0.2, 0, 0}, {0.9, 0, 1}, {0.9, 1, 1}, {0.2, 1, 0}}, {false, false, true, true}},
    };
    double level = 0; // each case away from the vertices of the others
    for (const Case& c : cases) {
        SceneFace face = *inspect.Face(Raised(c.quad, level += 5));
        face.Hidden = c.hidden;
        const std::size_t before = scene.Vertices().size();
        const cls3DInspector::Classified cut = inspect.Classify(splitter, face);
        ExpectCut(face, cut);
        EXPECT_EQ(scene.Vertices().size(), before + 2); // the two cut points
        // Both pieces hold both cut points.
        for (std::size_t v = before; v < before + 2; ++v) {
            EXPECT_EQ(std::count(cut.negative->Vertices.begin(), cut.negative->Vertices.end(), v),
                      1);
            EXPECT_EQ(std::count(cut.positive->Vertices.begin(), cut.positive->Vertices.end(), v),
                      1);
        }
    }
}

TEST_F(Classification, ATriangleWithAVertexOnThePlaneIsCutThroughThatVertex) {
    const SceneFace face = *inspect.Face({{0.5, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const std::size_t before = scene.Vertices().size();
    const cls3DInspector::Classified cut = inspect.Classify(splitter, face);
    ExpectCut(face, cut);
    EXPECT_EQ(scene.Vertices().size(), before + 1); // the vertex on the plane serves as a cut point
    EXPECT_EQ(cut.negative->Vertices.size(), 3u);
    EXPECT_EQ(cut.positive->Vertices.size(), 3u);
}

TEST_F(Classification, AnEdgeAlongThePlaneWithinTenMicronsIsNotCut) {
    // The splitter x = 0; the crossed edge runs from x = -0.000004 (counted on
    // the positive side) to x = -0.000012: it rises 0.000008 across the plane.
    const SceneFace atZero = *inspect.Face({{0, 10, 10}, {0, 11, 10}, {0, 10, 11}});
    struct Case {
        std::vector<Point3> quad;
        int side; // that of the first vertex
    } cases[] = {
        {{{1, 0, 0}, {-0.000004, 1, 0}, {-0.000012, 2, 0}, {1, 3, 0}}, 2},
        {{{-1, 0, 0}, {-0.000012, 1, 0}, {-0.000004, 2, 0}, {1, 3, 0}}, 1},
    };
    double level = 0;
    for (const Case& c : cases) {
        const SceneFace face = *inspect.Face(Raised(c.quad, level += 5));
        const std::size_t before = scene.Vertices().size();
        const cls3DInspector::Classified result = inspect.Classify(atZero, face);
        EXPECT_EQ(result.side, c.side);
        EXPECT_FALSE(result.negative || result.positive);
        EXPECT_EQ(scene.Vertices().size(), before);
    }
}

TEST_F(Classification, FacesOnOneSideOrInThePlaneStayWhole) {
    struct Case {
        const char* what;
        std::vector<Point3> face;
        int side;
    } cases[] = {
        {"in the plane", {{0.5, 2, 2}, {0.5, 3, 2}, {0.5, 2, 3}}, 0},
        {"in the plane, the other way round", {{0.5, 2, 2}, {0.5, 2, 3}, {0.5, 3, 2}}, 0},
        {"tilted, within ten microns of it", {{0.5, 0, 5}, {0.500005, 4, 5}, {0.5, 4, 6}}, 0},
        {"behind", {{0, 0, 0}, {0.2, 0, 0}, {0, 1, 0}}, 1},
        {"in front, touching it", {{0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 2},
    };
    for (const Case& c : cases) {
        const cls3DInspector::Classified result = inspect.Classify(splitter, *inspect.Face(c.face));
        EXPECT_EQ(result.side, c.side) << c.what;
    }
}

TEST(SceneTree, OneFaceIsTheRootWithoutSubtrees) {
    cls3D scene;
    scene.AddSolid("", {0, 1, 0}, {0, 0, 1}, {0, 0, 0}, 0, 0, 0, 0, true);
    scene.CreateScene();
    ASSERT_EQ(scene.Nodes().size(), 1u);
    EXPECT_EQ(scene.Nodes()[0].Faces.size(), 1u);
    EXPECT_EQ(scene.Nodes()[0].Positive, BspNode::None);
    EXPECT_EQ(scene.Nodes()[0].Negative, BspNode::None);
    // Every vertex gets its rotated co-ordinates and screen point.
    EXPECT_EQ(scene.Rotated().size(), scene.Vertices().size());
    EXPECT_EQ(scene.Screen().size(), scene.Vertices().size());
}

TEST(SceneTree, FacesInOnePlaneEitherWayRoundShareANode) {
    // Two squares side by side at level 0, the second turned over, and a
    // third at level 1: whichever splits first, the two at level 0 end up
    // in one node and the third in another.
    cls3D scene;
    scene.AddSolid("", {0, 1, 1, 0}, {0, 0, 1, 1}, {0, 0, 0, 0}, 0, 0, 0, 0, false);
    scene.AddSolid("", {2, 2, 3, 3}, {0, 1, 1, 0}, {0, 0, 0, 0}, 0, 0, 0, 0, false);
    scene.AddSolid("", {0, 1, 1, 0}, {0, 0, 1, 1}, {1, 1, 1, 1}, 0, 0, 0, 0, false);
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        cls3D s = scene;
        s.Seed(seed);
        s.CreateScene();
        ASSERT_EQ(s.Nodes().size(), 2u) << seed;
        for (const BspNode& node : s.Nodes()) {
            std::vector<std::int32_t> solids;
            for (const SceneFace& f : node.Faces)
                solids.push_back(f.Solid);
            std::sort(solids.begin(), solids.end());
            EXPECT_TRUE(solids == std::vector<std::int32_t>({0, 1}) ||
                        solids == std::vector<std::int32_t>({2}))
                << seed;
        }
    }
}

} // namespace
} // namespace quarnel::view3d
