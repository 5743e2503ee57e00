// The depth-sorting tree paints the scene correctly from any direction: a
// back-to-front walk of the tree, painted in software, gives the picture of a
// depth buffer that draws the same solids from the test's own geometry.
#include "cls3DInspector.h"
#include "view3d/cls3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace quarnel::view3d {
namespace {

Point3 Plus(const Point3& a, const Point3& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
Point3 Times(double s, const Point3& a) {
    return {s * a[0], s * a[1], s * a[2]};
}
Point3 Unit(const Point3& a) {
    return Times(1 / std::sqrt(Dot(a, a)), a);
}

// A planar convex polygon of the test's geometry and the solid it belongs to.
struct Polygon {
    std::vector<Point3> corners;
    int id;
};

// The parallelepiped from o along a, b and c; with c zero the parallelogram.
void AddBox(std::vector<Polygon>& truth, int id, const Point3& o, const Point3& a, const Point3& b,
            const Point3& c) {
    auto face = [&](const Point3& p, const Point3& u, const Point3& v) {
        truth.push_back({{p, Plus(p, u), Plus(Plus(p, u), v), Plus(p, v)}, id});
    };
    face(o, a, b);
    if (Dot(c, c) == 0) return;
    face(Plus(o, c), a, b);
    face(o, a, c);
    face(Plus(o, b), a, c);
    face(o, b, c);
    face(Plus(o, a), b, c);
}

// A scene of boxes, "I" members and L-shaped plates placed and turned at
// random, and the same solids as plain boxes and parallelograms.
struct RandomScene {
    cls3D scene;
    std::vector<Polygon> truth;

    explicit RandomScene(std::uint32_t seed) {
        std::mt19937 random(seed);
        auto uniform = [&](double a, double b) {
            return std::uniform_real_distribution<double>(a, b)(random);
        };
        const int count = 4 + int(random() % 5);
        for (int id = 1; id <= count; ++id) {
            const int kind = int(random() % 3);
            const Point3 o{uniform(0, 8), uniform(0, 8), uniform(0, 4)};
            const double turn = uniform(0, 2 * M_PI), slope = uniform(-0.6, 0.6);
            // Along the member, across it in plan, and the third way.
            const Point3 e{std::cos(turn) * std::cos(slope), std::sin(turn) * std::cos(slope),
                           std::sin(slope)};
            const Point3 u{-std::sin(turn), std::cos(turn), 0};
            const Point3 v = Cross(e, u);
            auto at = [&](double a, double b) { return Plus(o, Plus(Times(a, u), Times(b, v))); };
            std::vector<Point3> outline;
            Point3 extrusion{0, 0, 0};
            bool doubleSided = false;
            if (kind == 0) {
                const double w = uniform(0.3, 2), h = uniform(0.3, 2), l = uniform(0.5, 4);
                outline = {at(0, 0), at(w, 0), at(w, h), at(0, h)};
                extrusion = Times(l, e);
                AddBox(truth, id, o, Times(w, u), Times(h, v), extrusion);
            } else if (kind == 1) {
                const double b1 = uniform(0.15, 0.5), t1 = uniform(0.05, 0.15);
                const double w = uniform(0.03, 0.1), h = uniform(0.5, 1.5);
                const double b2 = uniform(0.15, 0.5), t2 = uniform(0.05, 0.15);
                const double l = uniform(1, 5);
                outline = {at(-b1, 0),      at(b1, 0),      at(b1, t1), at(w, t1),
                           at(w, h - t2),   at(b2, h - t2), at(b2, h),  at(-b2, h),
                           at(-b2, h - t2), at(-w, h - t2), at(-w, t1), at(-b1, t1)};
                extrusion = Times(l, e);
                AddBox(truth, id, at(-b1, 0), Times(2 * b1, u), Times(t1, v), extrusion);
                AddBox(truth, id, at(-w, t1), Times(2 * w, u), Times(h - t1 - t2, v), extrusion);
                AddBox(truth, id, at(-b2, h - t2), Times(2 * b2, u), Times(t2, v), extrusion);
            } else {
                // An L in the plane of e and u: legs w by t and t2 by h.
                const double w = uniform(1, 4), h = uniform(1, 4);
                const double t = uniform(0.3, 0.6 * h), t2 = uniform(0.3, 0.6 * w);
                auto in = [&](double a, double b) {
                    return Plus(o, Plus(Times(a, e), Times(b, u)));
                };
                outline = {in(0, 0), in(w, 0), in(w, t), in(t2, t), in(t2, h), in(0, h)};
                std::rotate(outline.begin(), outline.begin() + random() % 6, outline.end());
                if (random() % 2) std::reverse(outline.begin(), outline.end());
                doubleSided = random() % 2;
                AddBox(truth, id, o, Times(w, e), Times(t, u), {0, 0, 0});
                AddBox(truth, id, in(0, t), Times(t2, e), Times(h - t, u), {0, 0, 0});
            }
            std::vector<float> x, y, z;
            for (const Point3& p : outline) {
                x.push_back(float(p[0]));
                y.push_back(float(p[1]));
                z.push_back(float(p[2]));
            }
            scene.AddSolid(kind == 1 ? "I" : "", x, y, z, float(extrusion[0]), float(extrusion[1]),
                           float(extrusion[2]), id, doubleSided);
        }
        solidFaces = cls3DInspector(scene).SolidFaces();
        scene.Seed(seed);
        scene.CreateScene();
    }

    std::vector<SceneFace> solidFaces; // before the tree cut any

    Point3 At(std::int32_t vertex) const {
        const SceneVertex& p = scene.Vertices()[vertex];
        return {p.X, p.Y, p.Z};
    }
};

// A parallel projection along a direction: pixel (i, j) samples its centre.
class Picture {
public:
    static constexpr int Size = 200;

    Picture(const Point3& direction, const std::vector<Polygon>& extent)
        : d_(Unit(direction)), ids_(Size * Size, 0), depth_(Size * Size, 1e300) {
        const Point3 up = std::fabs(d_[2]) > 0.9 ? Point3{1, 0, 0} : Point3{0, 0, 1};
        e1_ = Unit(Cross(d_, up));
        e2_ = Cross(e1_, d_);
        double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
        for (const Polygon& p : extent)
            for (const Point3& c : p.corners) {
                const double s[2] = {Dot(c, e1_), Dot(c, e2_)};
                for (int k = 0; k < 2; ++k)
                    lo[k] = std::min(lo[k], s[k]), hi[k] = std::max(hi[k], s[k]);
            }
        scale_ = (Size - 4) / std::max(hi[0] - lo[0], hi[1] - lo[1]);
        left_ = lo[0] - 2 / scale_;
        bottom_ = lo[1] - 2 / scale_;
    }

    const Point3& Direction() const { return d_; }
    int At(int i, int j) const { return ids_[j * Size + i]; }

    // Paints the polygon over what is there; with depth, only where it is
    // nearer than what is there.
    void Paint(const std::vector<Point3>& corners, int id, bool depthTest) {
        std::vector<std::array<double, 2>> s;
        double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
        for (const Point3& c : corners) {
            s.push_back({(Dot(c, e1_) - left_) * scale_, (Dot(c, e2_) - bottom_) * scale_});
            for (int k = 0; k < 2; ++k)
                lo[k] = std::min(lo[k], s.back()[k]), hi[k] = std::max(hi[k], s.back()[k]);
        }
        const Point3 normal = AreaVector(corners);
        const double n1 = Dot(normal, e1_), n2 = Dot(normal, e2_), n3 = Dot(normal, d_);
        const double plane = Dot(normal, corners[0]);
        if (depthTest && std::fabs(n3) < 1e-12 * std::sqrt(Dot(normal, normal))) return; // edge on
        for (int j = std::max(0, int(lo[1])); j < std::min(Size, int(hi[1]) + 1); ++j)
            for (int i = std::max(0, int(lo[0])); i < std::min(Size, int(hi[0]) + 1); ++i) {
                const double px = i + 0.5, py = j + 0.5;
                bool inside = false;
                for (std::size_t a = 0, b = s.size() - 1; a < s.size(); b = a++)
                    if ((s[a][1] > py) != (s[b][1] > py) &&
                        px < s[a][0] + (py - s[a][1]) * (s[b][0] - s[a][0]) / (s[b][1] - s[a][1]))
                        inside = !inside;
                if (!inside) continue;
                if (depthTest) {
                    const double u = left_ + px / scale_, v = bottom_ + py / scale_;
                    const double depth = (plane - n1 * u - n2 * v) / n3;
                    if (depth >= depth_[j * Size + i]) continue;
                    depth_[j * Size + i] = depth;
                }
                ids_[j * Size + i] = id;
            }
    }

    // The pixel and every pixel within two of it show one solid.
    bool Inner(int i, int j) const {
        for (int b = std::max(0, j - 2); b <= std::min(Size - 1, j + 2); ++b)
            for (int a = std::max(0, i - 2); a <= std::min(Size - 1, i + 2); ++a)
                if (At(a, b) != At(i, j)) return false;
        return true;
    }

private:
    Point3 d_, e1_, e2_;
    double scale_ = 1, left_ = 0, bottom_ = 0;
    std::vector<int> ids_;
    std::vector<double> depth_;
};

// Back to front: at every node the side away from the viewer first. The
// viewer looks along the direction from infinitely far behind.
void PaintTree(const cls3D& scene, std::int32_t node, Picture& picture) {
    if (node == BspNode::None) return;
    const BspNode& n = scene.Nodes()[node];
    const SceneFace& splitter = n.Faces[0];
    const double towards = splitter.Normal[0] * picture.Direction()[0] +
                           splitter.Normal[1] * picture.Direction()[1] +
                           splitter.Normal[2] * picture.Direction()[2];
    const bool viewerOnPositiveSide = towards < 0;
    PaintTree(scene, viewerOnPositiveSide ? n.Negative : n.Positive, picture);
    for (const SceneFace& face : n.Faces) {
        std::vector<Point3> corners;
        for (std::int32_t v : face.Vertices) {
            const SceneVertex& p = scene.Vertices()[v];
            corners.push_back({p.X, p.Y, p.Z});
        }
        picture.Paint(corners, scene.Solids()[face.Solid].Color, false);
    }
    PaintTree(scene, viewerOnPositiveSide ? n.Positive : n.Negative, picture);
}

// The last node of the subtree from `node`, checking that the subtree is
// numbered as a recursive build numbers it: the node, its negative subtree,
// its positive subtree.
std::int32_t LastOfSubtree(const cls3D& scene, std::int32_t node) {
    const BspNode& n = scene.Nodes()[node];
    std::int32_t last = node;
    for (const std::int32_t child : {n.Negative, n.Positive}) {
        if (child == BspNode::None) continue;
        EXPECT_EQ(child, last + 1);
        last = LastOfSubtree(scene, child);
    }
    return last;
}

// The point lies on the segment p–q (within the millimetre by which cut
// points join the vertices near them).
bool OnSegment(const Point3& a, const Point3& p, const Point3& q) {
    const Point3 e = Minus(q, p), d = Minus(a, p);
    const double t = Dot(d, e) / Dot(e, e);
    const Point3 off = Cross(d, e);
    return std::sqrt(Dot(off, off) / Dot(e, e)) < 0.002 && t > -0.001 && t < 1.001;
}

TEST(SceneTree, CutsKeepTheOutlinesAndTheNodesComeInTheOrderOfARecursiveBuild) {
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        const RandomScene random(seed);
        const cls3D& scene = random.scene;
        EXPECT_EQ(LastOfSubtree(scene, 0), std::int32_t(scene.Nodes().size()) - 1);
        // Every outlined edge of a face in the tree runs along an outlined
        // edge of its solid's uncut faces.
        for (const BspNode& node : scene.Nodes())
            for (const SceneFace& face : node.Faces) {
                const std::size_t m = face.Vertices.size();
                for (std::size_t k = 0; k < m; ++k) {
                    if (face.Hidden[k]) continue;
                    const Point3 a = random.At(face.Vertices[(k + m - 1) % m]),
                                 b = random.At(face.Vertices[k]);
                    bool along = false;
                    for (const SceneFace& uncut : random.solidFaces) {
                        if (uncut.Solid != face.Solid) continue;
                        const std::size_t n = uncut.Vertices.size();
                        for (std::size_t j = 0; j < n && !along; ++j) {
                            const Point3 p = random.At(uncut.Vertices[(j + n - 1) % n]),
                                         q = random.At(uncut.Vertices[j]);
                            along = !uncut.Hidden[j] && OnSegment(a, p, q) && OnSegment(b, p, q);
                        }
                    }
                    EXPECT_TRUE(along) << "seed " << seed << ", solid " << face.Solid;
                }
            }
    }
}

TEST(SceneTree, ABackToFrontWalkPaintsWhatADepthBufferShows) {
    long compared = 0, solid = 0;
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        const RandomScene random(seed);
        std::mt19937 directions(1000 + seed);
        std::normal_distribution<double> normal;
        for (int view = 0; view < 3; ++view) {
            const Point3 d{normal(directions), normal(directions), normal(directions)};
            Picture tree(d, random.truth), buffer(d, random.truth);
            PaintTree(random.scene, 0, tree);
            for (const Polygon& p : random.truth)
                buffer.Paint(p.corners, p.id, true);
            int wrong = 0;
            for (int j = 0; j < Picture::Size; ++j)
                for (int i = 0; i < Picture::Size; ++i) {
                    if (!tree.Inner(i, j) || !buffer.Inner(i, j)) continue;
                    ++compared;
                    solid += buffer.At(i, j) != 0;
                    wrong += tree.At(i, j) != buffer.At(i, j);
                }
            EXPECT_EQ(wrong, 0) << "seed " << seed << ", view " << view;
        }
    }
    // The comparison covered the solids, not just the background.
    EXPECT_GT(solid, compared / 10);
}

} // namespace
} // namespace quarnel::view3d
