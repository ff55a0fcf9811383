#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Renderer.h"

namespace dugout {
namespace {

constexpr Color4 kClear{0, 0, 0, 0};
// How many half widths a sharp corner may stick out.
constexpr float kMiterLimit = 3;

Vec2 leftNormal(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return Vec2{-along.y, along.x} * (1 / std::hypot(along.x, along.y));
}

// The offset of a corner that keeps a distance of 1 from both edges, given their normals.
Vec2 miter(Vec2 before, Vec2 after) {
    const Vec2 mean = (before + after) * 0.5f;
    const float length = std::hypot(mean.x, mean.y);
    return length < 1e-3f ? after : mean * (std::min(1 / length, kMiterLimit) / length);
}

void fill(const Quad& quad) {
    Renderer::get().drawQuad(quad, {});
}

}  // namespace

void drawSolidPolygon(std::span<const Vec2> points, Color4 color) {
    const Renderer& renderer = Renderer::get();
    if (!renderer.isDrawing() || points.size() < 3 || renderer.pixelScale() == 0) return;
    const Color4 ink = premultiplied(color.rgb(), color.a);

    float area = 0;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec2 u = points[i] - points[0];
        const Vec2 v = points[i + 1] - points[0];
        area += u.x * v.y - u.y * v.x;
        fill({{{points[0], ink}, {points[i], ink}, {points[i + 1], ink}, {points[i + 1], ink}}});
    }
    if (area == 0) return;

    // A fan that comes back to its second point goes round its first, which is then no part of the outline.
    const auto outline = points[1] == points.back() ? points.subspan(1, points.size() - 2) : points;
    const float outward = (area > 0 ? -1.0f : 1.0f) / renderer.pixelScale();
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        if (from == to) continue;
        const Vec2 fringe = leftNormal(from, to) * outward;
        fill({{{from, ink}, {to, ink}, {to + fringe, kClear}, {from + fringe, kClear}}});
    }
}

void drawPolyline(std::span<const Vec2> points, bool closed, float width, Color4 color) {
    const Renderer& renderer = Renderer::get();
    if (!renderer.isDrawing() || width <= 0 || renderer.pixelScale() == 0) return;
    std::vector<Vec2> path(points.begin(), points.end());
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (closed && path.size() > 1 && path.front() == path.back()) path.pop_back();
    const size_t count = path.size();
    if (count < 2) return;

    const size_t segments = closed ? count : count - 1;
    const auto normal = [&](size_t segment) { return leftNormal(path[segment], path[(segment + 1) % count]); };
    const auto corner = [&](size_t i) {
        const size_t before = i > 0 ? i - 1 : closed ? count - 1 : 0;
        return miter(normal(before), normal(std::min(i, segments - 1)));
    };

    // The colour fades out over one pixel on either side; a line thinner than a pixel is drawn fainter instead.
    const float pixel = 1 / renderer.pixelScale();
    const float core = std::max(width - pixel, 0.0f) / 2;
    const Color4 ink = premultiplied(color.rgb(), static_cast<uint8_t>(color.a * std::min(width / pixel, 1.0f)));
    const std::array offsets{-core - pixel, -core, core, core + pixel};
    const std::array colors{kClear, ink, ink, kClear};

    for (size_t from = 0; from < segments; ++from) {
        const size_t to = (from + 1) % count;
        const auto vertex = [&](size_t i, size_t edge) {
            return Vertex{path[i] + corner(i) * offsets[edge], colors[edge]};
        };
        for (size_t edge = 0; edge + 1 < offsets.size(); ++edge) {
            fill({vertex(from, edge), vertex(to, edge), vertex(to, edge + 1), vertex(from, edge + 1)});
        }
    }
}

}  // namespace dugout
