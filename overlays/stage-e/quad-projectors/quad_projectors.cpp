// Project one quad, given by four model corners, into a caller's quad_template. When the quad passes its tests,
// func_80133F38 copies the template into a new packet at prim_buffer_ptr and links it into the ordering table;
// func_801341E8 only answers the quad's average depth. Neither rejects a quad for its winding, only a near-degenerate
// one.
#include "game/draw.h"

namespace stage_e::quad_projectors {
namespace {

/// A corner: the first word goes to VXY, the second to VZ.
struct QuadCorner : Record {
    static constexpr u32 size = 8;
    FIELD(u32, xy, 0)
    FIELD(u32, z, 4)
};

/// The four, in the packet's corner order.
struct QuadCorners : Record {
    ARRAY(QuadCorner, corner, 0)
};

constexpr s32 least_mac0 = 8;  // the least |MAC0| after NCLIP of a quad that passes

/// The caller's `quad_template`, laid out as a packet.
using QuadTemplate = QuadPacket;
constexpr Ref<QuadTemplate> quad_template{a0};
constexpr Ref<QuadCorners> quad_corners{a1};

/// The first three corners through RTPT.
void project_first_corners() {
    gte::load(gte::VXY0, quad_corners->corner(0)->xy());
    gte::load(gte::VZ0, quad_corners->corner(0)->z());
    gte::load(gte::VXY1, quad_corners->corner(1)->xy());
    gte::load(gte::VZ1, quad_corners->corner(1)->z());
    gte::load(gte::VXY2, quad_corners->corner(2)->xy());
    gte::load(gte::VZ2, quad_corners->corner(2)->z());
    gte::run(gte::RTPT);
}

/// The fourth corner through RTPS.
void project_last_corner() {
    gte::load(gte::VXY0, quad_corners->corner(3)->xy());
    gte::load(gte::VZ0, quad_corners->corner(3)->z());
    gte::run(gte::RTPS);
}

/// NCLIP's MAC0, by its size alone, through `work`. MAC0 of 0x80000000 stays negative and is rejected.
bool near_degenerate(Cell<s32> work) {
    gte::run(gte::NCLIP);
    gte::store(gte::MAC0, work);
    s32 m = work;
    if (m < 0) m = s32(0u - u32(m));
    return m < least_mac0;
}

/// All four corners onto the template's screen points, their tests passed through `work`; false when rejected.
/// A rejection leaves the points written so far.
bool project_quad(Cell<s32> work) {
    project_first_corners();
    if (projection_failed(work)) return false;
    store_points(quad_template);
    if (near_degenerate(work)) return false;
    project_last_corner();
    if (projection_failed(work)) return false;
    store_point(quad_template->vertex(3)->point());
    return true;
}

/// The screen test in x, then in y; each stops at the first corner that passes.
bool on_screen() {
    bool in_x = false, in_y = false;
    for (int i = 0; i < 4 && !in_x; ++i) in_x = on_screen_x(u16(quad_template->vertex(i)->point()->x()));
    if (!in_x) return false;
    for (int i = 0; i < 4 && !in_y; ++i) in_y = u16(quad_template->vertex(i)->point()->y()) < screen_height;
    return in_y;
}

/// (quad_template, quad_corners, depth bias): 0 once the template is linked as a new packet, 1 when it is rejected.
Answer project_and_draw() {
    constexpr Frame frame{16};
    constexpr Local<s32> test_word{0}, otz{4}, depth{8};
    constexpr Int bias{a2}, k{v1}, d{v0}, slot_index{v1};
    constexpr Ref<QuadPacket> packet{t0};

    ROUTINE(0x80133F38, 67) {
        frame.open();
        if (!project_quad(test_word.cell())) goto reject;
        store_average_depth(gte::AVSZ4, otz.cell());
        depth = otz;
        depth = depth + bias;
        d = depth;  // read back for its test; the compression works on what was read
        if (d < 0) goto reject;
        k = d >> 10;
        {
            const s32 compressed = compress_depth(d);
            depth = compressed;
            if (!is_slot(compressed)) depth = -1;
        }
        slot_index = depth;  // read back once, and linked at without reading it again
        if (slot_index < 0) goto reject;

        BLOCK(0x80134044, 24);
        if (!on_screen()) goto reject;

        BLOCK(0x801340A4, 40);
        packet = prim_buffer_ptr;
        link_packet(packet.get(), ordering_slot(ot_base_ptr, slot_index));
        for (u32 offset = 4; offset < QuadPacket::size; offset += 4)
            Cell<u32>{Address(packet + offset)} = Cell<u32>{Address(quad_template + offset)};
        prim_buffer_ptr = packet + QuadPacket::size;
        v0 = 0;
        goto leave;

    reject:
        BLOCK(0x801341DC, 1);
        v0 = 1;
    leave:
        JOIN(0x801341E0, 2);
        return frame.ret();
    }
}

/// (quad_template, quad_corners, work word): the quad's average depth once it is projected, or -1 when it is rejected.
Answer project_only() {
    constexpr Frame frame{8};
    constexpr Local<s32> otz{0};
    constexpr Int work{a2};

    ROUTINE(0x801341E8, 50) {
        frame.open();
        if (!project_quad(Cell<s32>{Address(u32(work))})) goto reject;
        store_average_depth(gte::AVSZ4, otz.cell());
        v0 = otz;
        goto leave;

    reject:
        BLOCK(0x801342BC, 1);
        v0 = -1;
    leave:
        JOIN(0x801342C0, 2);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::quad_projectors

BODY(stage_e, func_80133F38, stage_e::quad_projectors::project_and_draw());
BODY(stage_e, func_801341E8, stage_e::quad_projectors::project_only());
