// The navigation backend on Recast (bake) and Detour (queries): a tiled dtNavMesh, one Recast
// build per tile, so a large world costs in proportion to its area and each tile's scratch
// memory stays small.
//
// Areas: plain ground is RC_WALKABLE_AREA; mark k is baked as area 1 + k % 62, so neighbouring
// marks stay apart in the regions. Flags: every polygon can be walked (kWalk); a shut mark's
// polygons also carry kShut, which the query filter excludes.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/nav/NavMeshBackend.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

constexpr unsigned short kWalk = 1;
constexpr unsigned short kShut = 2;
// Ids 1 to 62 are left for marks: Recast uses 0 for unwalkable and 63 for plain walkable ground,
// and Detour stores an area in 6 bits.
constexpr int kMarkAreas = 62;
// A longer corridor is cut here; its last polygon is then not the target's, so FindPath reports
// Partial.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
constexpr int kQueryNodes = 4096;

unsigned char MarkArea(size_t mark) {
    return static_cast<unsigned char>(1 + mark % kMarkAreas);
}

// Recast and Detour objects come from the libraries' own allocators, so each must go back through
// its matching free function, not through delete.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
struct NavMeshFree {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct QueryFree {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

// Recast's build log and timers are not wanted: a context that records nothing.
class QuietContext final : public rcContext {
public:
    QuietContext() : rcContext(false) {}
};

struct Box2 {
    float minX, minZ, maxX, maxZ;
    bool Overlaps(const Box2& o) const {
        return minX <= o.maxX && o.minX <= maxX && minZ <= o.maxZ && o.minZ <= maxZ;
    }
};

// Where the vertical line through (x, z) runs inside `s`: [y0, y1], or false when it misses.
bool VerticalSpan(const NavBakeInput::Solid& s, float x, float z, float& y0, float& y1) {
    const glm::vec3 c = s.pose.position;
    const ShapeDesc& d = s.shape;
    if (d.kind == ShapeKind::Box) {
        // The line in the box's frame, t measured in world height from the centre.
        const glm::quat inv = glm::inverse(s.pose.rotation);
        // Brings the upright line into the box's frame. Rotation keeps `dir` at unit length, so t
        // stays a world height. The loop cuts the line to the slab of each axis and keeps the
        // overlap: an unturned box of half height 0.5 at y = 2 gives t from -0.5 to 0.5, so 1.5 to
        // 2.5.
        const glm::vec3 o = inv * glm::vec3(x - c.x, 0.0f, z - c.z);
        const glm::vec3 dir = inv * glm::vec3(0, 1, 0);
        float lo = std::numeric_limits<float>::lowest(), hi = std::numeric_limits<float>::max();
        for (int i = 0; i < 3; ++i) {
            // The line runs parallel to this slab, so dividing would blow up: it is either between
            // the two faces for its whole length or misses the box.
            if (std::abs(dir[i]) < 1e-6f) {
                if (std::abs(o[i]) > d.halfExtents[i])
                    return false;
                continue;
            }
            float t0 = (-d.halfExtents[i] - o[i]) / dir[i];
            float t1 = (d.halfExtents[i] - o[i]) / dir[i];
            if (t0 > t1)
                std::swap(t0, t1);
            lo = std::max(lo, t0);
            hi = std::min(hi, t1);
        }
        if (lo > hi)
            return false;
        y0 = c.y + lo;
        y1 = c.y + hi;
        return true;
    }
    // Sphere and capsule: the union of the two end balls and the cylinder between them.
    const glm::vec3 axis = d.kind == ShapeKind::Capsule
                               ? s.pose.rotation * glm::vec3(d.axis == 0, d.axis == 1, d.axis == 2)
                               : glm::vec3(0, 1, 0);
    const float h = d.kind == ShapeKind::Capsule ? d.halfHeight : 0.0f;
    const float r = d.radius;
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (const float end : {-h, h}) {
        const glm::vec3 b = c + axis * end;
        const float q = r * r - (x - b.x) * (x - b.x) - (z - b.z) * (z - b.z);
        if (q >= 0.0f) {
            lo = std::min(lo, b.y - std::sqrt(q));
            hi = std::max(hi, b.y + std::sqrt(q));
        }
    }
    if (h > 0.0f) {
        const glm::vec3 w(x - c.x, 0.0f, z - c.z);
        const glm::vec3 up(0, 1, 0);
        // Drops the part along the axis from the line's offset and direction. The line is inside
        // the endless cylinder where |wp + t*dp| <= r, a quadratic in t with a, bq and cq as its
        // coefficients.
        const glm::vec3 wp = w - glm::dot(w, axis) * axis;
        const glm::vec3 dp = up - glm::dot(up, axis) * axis;
        const float a = glm::dot(dp, dp), bq = 2.0f * glm::dot(wp, dp),
                    cq = glm::dot(wp, wp) - r * r;
        float t0 = std::numeric_limits<float>::lowest(), t1 = std::numeric_limits<float>::max();
        bool hit = true;
        if (a < 1e-8f) {
            hit = cq <= 0.0f;
        } else {
            const float disc = bq * bq - 4.0f * a * cq;
            hit = disc >= 0.0f;
            if (hit) {
                t0 = (-bq - std::sqrt(disc)) / (2.0f * a);
                t1 = (-bq + std::sqrt(disc)) / (2.0f * a);
            }
        }
        // Between the caps' planes.
        const float wa = glm::dot(w, axis), ua = glm::dot(up, axis);
        // Keeps the part between the two end planes, where |wa + t*ua| <= h. For a level axis ua
        // is about 0, and the line is between them for its whole length or not at all.
        if (std::abs(ua) > 1e-6f) {
            float s0 = (-h - wa) / ua, s1 = (h - wa) / ua;
            if (s0 > s1)
                std::swap(s0, s1);
            t0 = std::max(t0, s0);
            t1 = std::min(t1, s1);
        } else if (std::abs(wa) > h) {
            hit = false;
        }
        // A capsule is convex, so the pieces inside its balls and its cylinder join into one span
        // and the outermost ends are enough.
        if (hit && t0 <= t1) {
            lo = std::min(lo, c.y + t0);
            hi = std::max(hi, c.y + t1);
        }
    }
    if (lo > hi)
        return false;
    y0 = lo;
    y1 = hi;
    return true;
}

// Fills the inside of every solid over the heightfield's cells, as Recast would a surface
// (floor of the bottom, ceiling of the top), unwalkable: merged with the top surface's span the
// top keeps its walkable flag.
bool FillSolids(rcContext& ctx, const NavBakeInput& in, rcHeightfield& hf, int flagMergeThr) {
    const float ics = 1.0f / hf.cs, ich = 1.0f / hf.ch;
    for (const NavBakeInput::Solid& s : in.solids) {
        // Clamped to the field: a solid wholly beside this tile leaves an empty range and adds
        // nothing. In Recast's field `height` counts cells along z, not upward.
        const int x0 = std::max(0, static_cast<int>(std::floor((s.min.x - hf.bmin[0]) * ics)));
        const int x1 =
            std::min(hf.width - 1, static_cast<int>(std::floor((s.max.x - hf.bmin[0]) * ics)));
        const int z0 = std::max(0, static_cast<int>(std::floor((s.min.y - hf.bmin[2]) * ics)));
        const int z1 =
            std::min(hf.height - 1, static_cast<int>(std::floor((s.max.y - hf.bmin[2]) * ics)));
        for (int cz = z0; cz <= z1; ++cz)
            for (int cx = x0; cx <= x1; ++cx) {
                const float x = hf.bmin[0] + (static_cast<float>(cx) + 0.5f) * hf.cs;
                const float z = hf.bmin[2] + (static_cast<float>(cz) + 0.5f) * hf.cs;
                float y0 = 0.0f, y1 = 0.0f;
                if (!VerticalSpan(s, x, z, y0, y1))
                    continue;
                // Rounds outward to whole height cells: with the field's floor at 0 and ch at
                // 0.05, a span from 0.12 to 0.98 becomes 2 to 20.
                const int lo = static_cast<int>(std::floor((y0 - hf.bmin[1]) * ich));
                const int hi = static_cast<int>(std::ceil((y1 - hf.bmin[1]) * ich));
                if (hi < 0 || lo > RC_SPAN_MAX_HEIGHT)
                    continue;
                const int smin = std::clamp(lo, 0, RC_SPAN_MAX_HEIGHT);
                const int smax = std::clamp(hi, smin + 1, RC_SPAN_MAX_HEIGHT);
                // When merged spans have tops within flagMergeThr of each other, Recast keeps the
                // larger area id, so RC_NULL_AREA (0) cannot wipe out a walkable top. A false
                // return means memory ran out.
                if (!rcAddSpan(&ctx, hf, cx, cz, static_cast<unsigned short>(smin),
                               static_cast<unsigned short>(smax), RC_NULL_AREA, flagMergeThr))
                    return false;
            }
    }
    return true;
}

}  // namespace

// The query holds a pointer to the mesh. Members are destroyed in reverse order, so `mesh` must be
// declared before `query`; Clear resets them in the same order.
struct NavMeshBackend::Impl {
    std::unique_ptr<dtNavMesh, NavMeshFree> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query;
    dtQueryFilter filter;
    std::vector<std::vector<dtPolyRef>> markPolys;  // by mark
    size_t polys = 0;

    Impl() {
        filter.setIncludeFlags(kWalk);
        filter.setExcludeFlags(kShut);
    }

    // Bakes tile (tx, tz) into the mesh; false only when Recast failed (an empty tile is fine).
    bool BuildTile(const NavBakeInput& in, const NavBakeSettings& s,
                   const std::vector<Box2>& triBoxes, const std::vector<Box2>& markBoxes, int tx,
                   int tz, float tileWorld);
};

// Runs the tile through Recast's stages: triangles to height spans, spans to open cells, cells to
// regions, contours and polygons, and these to a Detour tile added to `mesh`. Each stage needs the
// result of earlier ones, and an early return frees the scratch objects through their deleters.
bool NavMeshBackend::Impl::BuildTile(const NavBakeInput& in, const NavBakeSettings& s,
                                     const std::vector<Box2>& triBoxes,
                                     const std::vector<Box2>& markBoxes, int tx, int tz,
                                     float tileWorld) {
    QuietContext ctx;
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Rounded to the careful side: headroom and radius up, climb down. The defaults give 34, 6 and
    // 3 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour polygons hold at most 6 corners, so a larger value would make dtCreateNavMeshData
    // fail.
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = s.tileCells;
    // Erosion also eats inward from the field's own edge, so the border must be wider than the
    // radius or the tile would lose ground along its seams. With the defaults it is 6 cells and
    // the field 140 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + 2 * cfg.borderSize;
    cfg.height = cfg.width;
    cfg.detailSampleDist = s.cellSize * 6.0f;
    cfg.detailSampleMaxError = s.cellHeight;

    // The tile proper, and the heightfield around it (its border sees obstacles next door).
    const float tileMin[3] = {in.min.x + static_cast<float>(tx) * tileWorld, in.min.y,
                              in.min.z + static_cast<float>(tz) * tileWorld};
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] = tileMin[0] - border;
    cfg.bmin[1] = in.min.y;
    cfg.bmin[2] = tileMin[2] - border;
    cfg.bmax[0] = tileMin[0] + tileWorld + border;
    cfg.bmax[1] = in.max.y;
    cfg.bmax[2] = tileMin[2] + tileWorld + border;
    const Box2 box{cfg.bmin[0], cfg.bmin[2], cfg.bmax[0], cfg.bmax[2]};

    std::vector<int> tris;
    for (size_t t = 0; t < triBoxes.size(); ++t)
        if (triBoxes[t].Overlaps(box))
            tris.insert(tris.end(), in.triangles.begin() + static_cast<std::ptrdiff_t>(3 * t),
                        in.triangles.begin() + static_cast<std::ptrdiff_t>(3 * t + 3));
    if (tris.empty())
        return true;
    const int nt = static_cast<int>(tris.size() / 3);
    const float* verts = &in.vertices[0].x;
    const int nv = static_cast<int>(in.vertices.size());

    std::unique_ptr<rcHeightfield, HeightfieldFree> hf(rcAllocHeightfield());
    if (!hf ||
        !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    // Only triangles whose normal is within the slope limit of straight up are marked; the rest
    // stay 0, unwalkable. This is where the winding from the input matters.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nv, tris.data(), areas.data(), nt, *hf,
                              cfg.walkableClimb))
        return false;
    // After the triangles, so that walkable tops exist to merge with, and before the filters, so
    // that they see the filled insides. Otherwise a floor running through a tall hollow box would
    // keep headroom within it and count as ground.
    if (!FillSolids(ctx, in, *hf, cfg.walkableClimb))
        return false;
    // The first filter can make low obstacles walkable; the other two then take away ledges and
    // places without headroom, also among those, so they come later.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
        return false;
    hf.reset();
    // Pulls the ground back by the radius from whatever blocks. It runs before the cut below, so
    // the edge of the bake's box costs no radius, and before the marks, which relabel only ground
    // that is left.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
        return false;

    // Nothing outside the bake's box is walkable.
    const float lo = in.min.y - 1.0f;
    const float hi = in.max.y + 1.0f;
    // One strip per side of the box, as min and max corners. For an inner tile a strip comes out
    // with its min at or beyond its max, and the test below leaves it out.
    const float outside[4][6] = {
        {cfg.bmin[0], lo, cfg.bmin[2], in.min.x, hi, cfg.bmax[2]},
        {in.max.x, lo, cfg.bmin[2], cfg.bmax[0], hi, cfg.bmax[2]},
        {cfg.bmin[0], lo, cfg.bmin[2], cfg.bmax[0], hi, in.min.z},
        {cfg.bmin[0], lo, in.max.z, cfg.bmax[0], hi, cfg.bmax[2]},
    };
    for (const auto& o : outside)
        if (o[0] < o[3] && o[2] < o[5])
            rcMarkBoxArea(&ctx, o, o + 3, RC_NULL_AREA, *chf);

    // Relabels the walkable cells under the outline whose floor lies between yMin and yMax;
    // blocked cells stay blocked. Where marks overlap, the later one wins.
    for (size_t m = 0; m < in.marks.size(); ++m) {
        if (!markBoxes[m].Overlaps(box))
            continue;
        const NavBakeInput::Mark& mark = in.marks[m];
        std::vector<float> outline;
        for (const glm::vec3& p : mark.outline)
            outline.insert(outline.end(), {p.x, mark.yMin, p.z});
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(mark.outline.size()), mark.yMin,
                             mark.yMax, MarkArea(m), *chf);
    }

    // Regions do not spread over different area ids, so a mark's ground becomes polygons of its
    // own. Without that, shutting a door would also shut the ground beside it.
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
        return false;
    std::unique_ptr<rcContourSet, ContoursFree> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return false;
    if (cset->nconts == 0)
        return true;
    std::unique_ptr<rcPolyMesh, PolyMeshFree> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
        return false;
    std::unique_ptr<rcPolyMeshDetail, DetailFree> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                         cfg.detailSampleMaxError, *dmesh))
        return false;
    if (pmesh->npolys == 0)
        return true;

    // Recast leaves these flags at 0, and the query filter would then pass over every polygon.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = kWalk;
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    // Must be the grid place that fits the tile's bounds, since Detour finds neighbouring tiles by
    // these numbers; its tile y runs along world z.
    params.tileX = tx;
    params.tileY = tz;
    params.tileLayer = 0;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        return false;
    // With DT_TILE_FREE_DATA the mesh owns the data once the tile is added; on failure it does
    // not, so the data is freed here.
    if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        return false;
    }
    polys += static_cast<size_t>(pmesh->npolys);
    return true;
}

NavMeshBackend::NavMeshBackend() : impl_(std::make_unique<Impl>()) {}
NavMeshBackend::~NavMeshBackend() = default;

void NavMeshBackend::Clear() {
    impl_->query.reset();
    impl_->mesh.reset();
    impl_->markPolys.clear();
    impl_->polys = 0;
}

bool NavMeshBackend::built() const {
    return impl_->mesh != nullptr;
}

size_t NavMeshBackend::polygonCount() const {
    return impl_->polys;
}

bool NavMeshBackend::Bake(const NavBakeInput& in, const NavBakeSettings& s) {
    Clear();
    // The negated comparisons also refuse NaN, which a plain <= test would let through.
    if (in.triangles.empty() || !(in.max.x > in.min.x) || !(in.max.z > in.min.z) ||
        s.tileCells < 16 || !(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f))
        return false;
    const float tileWorld = static_cast<float>(s.tileCells) * s.cellSize;
    // Rounded up, so the last tile may reach past the box; BuildTile cuts off the excess. A side
    // of 20 with tiles of 12.8 needs 2.
    const int tilesX = std::max(1, static_cast<int>(std::ceil((in.max.x - in.min.x) / tileWorld)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((in.max.z - in.min.z) / tileWorld)));

    // Detour packs tile and polygon numbers into one 22-bit field beside the salt.
    int tileBits = 0;
    // Finds the bits for the tile number and leaves the rest to polygons: 70 tiles take 7 bits and
    // leave 15, so 32768 polygons per tile. At the limit of 14 bits a tile can hold only 256.
    while ((1 << tileBits) < tilesX * tilesZ)
        ++tileBits;
    if (tileBits > 14)
        return false;
    dtNavMeshParams np{};
    np.orig[0] = in.min.x;
    np.orig[1] = in.min.y;
    np.orig[2] = in.min.z;
    np.tileWidth = tileWorld;
    np.tileHeight = tileWorld;
    np.maxTiles = 1 << tileBits;
    np.maxPolys = 1 << (22 - tileBits);
    impl_->mesh.reset(dtAllocNavMesh());
    if (!impl_->mesh || dtStatusFailed(impl_->mesh->init(&np))) {
        Clear();
        return false;
    }

    std::vector<Box2> triBoxes(in.triangles.size() / 3);
    for (size_t t = 0; t < triBoxes.size(); ++t) {
        Box2 b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
               std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        for (size_t k = 0; k < 3; ++k) {
            const glm::vec3& v = in.vertices[static_cast<size_t>(in.triangles[3 * t + k])];
            b = {std::min(b.minX, v.x), std::min(b.minZ, v.z), std::max(b.maxX, v.x),
                 std::max(b.maxZ, v.z)};
        }
        triBoxes[t] = b;
    }
    std::vector<Box2> markBoxes(in.marks.size());
    const float grow = s.cellSize;
    for (size_t m = 0; m < in.marks.size(); ++m) {
        Box2 b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
               std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        for (const glm::vec3& v : in.marks[m].outline)
            b = {std::min(b.minX, v.x - grow), std::min(b.minZ, v.z - grow),
                 std::max(b.maxX, v.x + grow), std::max(b.maxZ, v.z + grow)};
        markBoxes[m] = b;
    }

    for (int tz = 0; tz < tilesZ; ++tz)
        for (int tx = 0; tx < tilesX; ++tx)
            if (!impl_->BuildTile(in, s, triBoxes, markBoxes, tx, tz, tileWorld)) {
                // One failed tile drops the whole mesh, so a bake gives all tiles or none.
                Clear();
                return false;
            }
    if (impl_->polys == 0) {
        Clear();
        return false;
    }

    impl_->query.reset(dtAllocNavMeshQuery());
    if (!impl_->query || dtStatusFailed(impl_->query->init(impl_->mesh.get(), kQueryNodes))) {
        Clear();
        return false;
    }

    // Which polygons each mark became: those of its area nearest to it.
    impl_->markPolys.assign(in.marks.size(), {});
    const dtNavMesh& mesh = *impl_->mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (!tile || !tile->header)
            continue;
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int j = 0; j < tile->header->polyCount; ++j) {
            const dtPoly& poly = tile->polys[j];
            const unsigned char area = poly.getArea();
            if (area == RC_WALKABLE_AREA || area == 0 || area > kMarkAreas)
                continue;
            float cx = 0.0f, cz = 0.0f;
            for (int k = 0; k < poly.vertCount; ++k) {
                cx += tile->verts[poly.verts[k] * 3];
                cz += tile->verts[poly.verts[k] * 3 + 2];
            }
            cx /= static_cast<float>(poly.vertCount);
            cz /= static_cast<float>(poly.vertCount);
            size_t best = in.marks.size();
            float bestD = std::numeric_limits<float>::max();
            // Marks that share an area lie kMarkAreas apart: area 5 can be mark 4, 66 or 128. The
            // nearest box centre decides.
            for (size_t m = static_cast<size_t>(area - 1); m < in.marks.size(); m += kMarkAreas) {
                const Box2& b = markBoxes[m];
                const float dx = cx - 0.5f * (b.minX + b.maxX);
                const float dz = cz - 0.5f * (b.minZ + b.maxZ);
                if (dx * dx + dz * dz < bestD) {
                    bestD = dx * dx + dz * dz;
                    best = m;
                }
            }
            // A reference is the tile's base with the polygon's index in its low bits. It is good
            // only as long as the tile is, so markPolys must be cleared along with the mesh.
            if (best < in.marks.size())
                impl_->markPolys[best].push_back(base | static_cast<dtPolyRef>(j));
        }
    }
    return true;
}

void NavMeshBackend::SetMarkShut(size_t mark, bool shut) {
    if (!impl_->mesh || mark >= impl_->markPolys.size())
        return;
    // Overwrites all flags of a polygon, so kWalk has to be given each time. The links between
    // polygons stay as they are, which is why a door needs no rebake. A mark without polygons
    // changes nothing.
    for (dtPolyRef ref : impl_->markPolys[mark])
        impl_->mesh->setPolyFlags(ref, shut ? kWalk | kShut : kWalk);
}

size_t NavMeshBackend::markPolygons(size_t mark) const {
    return mark < impl_->markPolys.size() ? impl_->markPolys[mark].size() : 0;
}

bool NavMeshBackend::Nearest(const glm::vec3& p, const glm::vec3& halfExtents,
                             glm::vec3& out) const {
    if (!impl_->query)
        return false;
    dtPolyRef ref = 0;
    float at[3];
    // Detour reports success even when the box holds no polygon; a zero reference is the sign of
    // that.
    if (dtStatusFailed(
            impl_->query->findNearestPoly(&p.x, &halfExtents.x, &impl_->filter, &ref, at)) ||
        ref == 0)
        return false;
    out = {at[0], at[1], at[2]};
    return true;
}

NavMeshPathStatus NavMeshBackend::FindPath(const glm::vec3& from, const glm::vec3& to,
                                           const glm::vec3& startExtents, float endTolerance,
                                           std::vector<glm::vec3>& corners) {
    corners.clear();
    if (!impl_->query)
        return NavMeshPathStatus::Invalid;
    dtNavMeshQuery& q = *impl_->query;
    const dtQueryFilter& f = impl_->filter;
    dtPolyRef startRef = 0;
    float start[3];
    if (dtStatusFailed(q.findNearestPoly(&from.x, &startExtents.x, &f, &startRef, start)) ||
        startRef == 0)
        return NavMeshPathStatus::Invalid;

    // The end: the mesh point nearest the target, looking ever wider until one is found.
    dtPolyRef endRef = 0;
    float end[3];
    glm::vec3 ext = startExtents;
    // Each miss widens the box fourfold: 0.3 reaches 4915.2 on the eighth try. Shut marks are
    // filtered out, so a target in a closed doorway snaps to open ground near it.
    for (int k = 0; k < 8 && endRef == 0; ++k, ext *= 4.0f)
        if (dtStatusFailed(q.findNearestPoly(&to.x, &ext.x, &f, &endRef, end)))
            endRef = 0;
    if (endRef == 0) {
        endRef = startRef;
        rcVcopy(end, start);
    }

    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    // Gives the chain of polygons to cross. If the end cannot be reached, Detour returns the way
    // to the polygon it found nearest to it, which is why the last one is compared with endRef.
    const dtStatus found =
        q.findPath(startRef, endRef, start, end, &f, polys, &npolys, kMaxPathPolys);
    if (dtStatusFailed(found) || npolys == 0)
        return NavMeshPathStatus::Invalid;
    bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || polys[npolys - 1] != endRef;
    if (polys[npolys - 1] != endRef) {
        // The target's polygon is out of reach: end at the reachable point nearest to it.
        if (dtStatusFailed(q.closestPointOnPoly(polys[npolys - 1], &to.x, end, nullptr)))
            rcVcopy(end, start);
    }

    float straight[kMaxCorners * 3];
    int ncorners = 0;
    // Pulls the path tight through the chain, keeping the points where it turns along with its
    // start and end.
    if (dtStatusFailed(q.findStraightPath(start, end, polys, npolys, straight, nullptr, nullptr,
                                          &ncorners, kMaxCorners)) ||
        ncorners == 0)
        return NavMeshPathStatus::Invalid;
    corners.reserve(static_cast<size_t>(ncorners));
    for (int i = 0; i < ncorners; ++i)
        corners.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
    // Tests the real last corner, leaving height out. With a tolerance of 0.5, an offset of 0.3
    // and 0.3 gives 0.18 against 0.25, so Complete; 0.4 and 0.4 gives 0.32, so Partial. This can
    // also catch a path cut short at kMaxCorners.
    const float dx = corners.back().x - to.x;
    const float dz = corners.back().z - to.z;
    if (dx * dx + dz * dz > endTolerance * endTolerance)
        partial = true;
    return partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

}  // namespace engine
