// A line effect: the path through fifteen points, drawn as lines and as a copy of them moved a little, which grows
// and fades.
#include "game/compare_tree.h"
#include "game/effects.h"

namespace {

using namespace effects;

struct Size : Record {
    FIELD(s16, size, 0)  // 256 draws the points as they are
};

struct LineEffectRecord : Record {
    NESTED(ShortVector, position, 0x2C)  // the effect's position
    FIELD(s16, depth_bias, 0x32)         // added to each piece's averaged screen depth
    NESTED(Size, size_field, 0x50)
};

constexpr s32 size_of_grey_128 = 20;

// ---- drawing ----

/// How far a line effect grows from size 20 until its grey level is 0, as the multiplier and the shift that divide by
/// that.
struct FadeLength {
    s32 multiplier, shift;
};
constexpr FadeLength fades_in_200{reciprocal(200, 31), 6}, fades_in_500{reciprocal(500, 31), 5};

constexpr s32 piece_count = 7, grey_at_size_20 = 128;
/// The mode values of a drawn piece's two resident_80083DE0 calls, and the offset of the displaced copy.
constexpr s32 mode_0x35 = 0x35, mode_0x55 = 0x55, copy_dx = 2, copy_dy = 1;

constexpr Ref<LineEffectRecord> self{fp};
constexpr Int next_packet{s3}, points{s4}, colour{s7};
constexpr Ref<Polyline3Packet> line{next_packet};
constexpr Local<s32> projection_flags{0x18}, depth_word{0x1C};

void fill_line() {
    t4 = next_packet;  // the base of the screen points' stores
    store_points(line);
    line->colour() = colour;
    line->terminator() = gpu::polyline_end;
}

/// The copy of the line, moved 2 right and 1 down: the first two x are read before the colour is stored, and the last
/// two y both before either is stored back.
void fill_moved_line() {
    t4 = next_packet;
    store_points(line);
    const s16 x0 = line->vertex(0)->point()->x();
    const s16 x1 = line->vertex(1)->point()->x();
    line->colour() = colour;
    line->terminator() = gpu::polyline_end;
    line->vertex(0)->point()->x() = s16(x0 + copy_dx);
    line->vertex(1)->point()->x() = s16(x1 + copy_dx);
    line->vertex(2)->point()->x() += copy_dx;
    line->vertex(0)->point()->y() += copy_dy;
    const s16 y1 = line->vertex(1)->point()->y();
    const s16 y2 = line->vertex(2)->point()->y();
    line->vertex(1)->point()->y() = s16(y1 + copy_dy);
    line->vertex(2)->point()->y() = s16(y2 + copy_dy);
}

/// Adds the view's translation to the work matrix's: x as one sum, then y and z with all four terms read first.
void add_view_translation() {
    work_matrix->translation()->x() += view_matrix->translation()->x();
    const s32 y = work_matrix->translation()->y(), view_y = view_matrix->translation()->y();
    const s32 z = work_matrix->translation()->z(), view_z = view_matrix->translation()->z();
    work_matrix->translation()->y() = y + view_y;
    work_matrix->translation()->z() = z + view_z;
}

/// Links the packet at `next_packet` into the piece's slot and steps past it. The game's code leaves the tag in v0
/// and the slot's address in v1, where the call that follows finds them.
template <class P>
void link_into_slot() {
    const Cell<u32> entry = ordering_slot(depth_word);
    v1 = entry.address;
    v0 = entry | tag_length<P>;
    Ptr<P> { word(next_packet) } -> tag() = v0;
    entry = next_packet;
    next_packet = word(next_packet) + P::size;
}

/// Two lines through three of the path's points.
Answer draw_piece() {
    constexpr Int depth{v0}, bias{v1}, flags{t4};

    SECTION(0x8013C5D0) {
        {
            const Array<ShortVector> point{word(points)};
            v1 = point[1].address, v0 = point[2].address;
            project_points(point[0], point[1], point[2]);
        }
        if (projection_failed(projection_flags.cell(), flags)) return done();

        BLOCK(0x8013C5D0, 16);
        store_average_depth(gte::AVSZ3, depth_word.cell());
        bias = self->depth_bias();
        depth = depth_word + bias;
        RUN(0x8013C610, 0x8013C614, section::store_slot_index(depth_word.cell(), depth));
        if (!passed()) return done();

        BLOCK(0x8013C624, 24);
        s2 = gpu::polyline_end, s1 = tag_length<Polyline3Packet>;
        fill_line();
        link_into_slot<Polyline3Packet>();
        CALL(resident_80083DE0(next_packet, 0, 1, mode_0x35, 0), 0x8013C684, 50);
        s0 = tag_length<ModePacket>;
        link_into_slot<ModePacket>();

        fill_moved_line();
        link_into_slot<Polyline3Packet>();
        CALL(resident_80083DE0(next_packet, 0, 1, mode_0x55, 0), 0x8013C74C, 11);
        link_into_slot<ModePacket>();
        return done();
    }
}

/// The path has fifteen points; each piece starts on the last of the piece before.
Answer draw_line_effect(Address line_effect_points, FadeLength fade) {
    constexpr Frame frame{0x48, 0x20, fp, ra, s7, s6, s5, s4, s3, s2, s1, s0};
    constexpr Int s{v1}, product_high{t0}, sign{v0}, n{s6};  // s: the size; n: the piece counter

    STORES(0x8013C2F0, 0x8013C304, 0x8013C308, 0x8013C30C, 0x8013C310, 0x8013C314, 0x8013C318, 0x8013C31C, 0x8013C320,
           0x8013C324, 0x8013C330, 0x8013C334, 0x8013C338, 0x8013C33C, 0x8013C34C, 0x8013C350, 0x8013C354, 0x8013C358,
           0x8013C35C, 0x8013C36C, 0x8013C370, 0x8013C374, 0x8013C408, 0x8013C40C, 0x8013C410, 0x8013C454, 0x8013C458,
           0x8013C45C, 0x8013C4A0, 0x8013C4A4, 0x8013C4A8, 0x8013C4CC, 0x8013C4D0, 0x8013C4D4, 0x8013C4F0, 0x8013C50C,
           0x8013C510, 0x8013C5BC, 0x8013C5D8, 0x8013C5FC, 0x8013C610, 0x8013C628, 0x8013C62C, 0x8013C630, 0x8013C63C,
           0x8013C640, 0x8013C660, 0x8013C664, 0x8013C680, 0x8013C6A0, 0x8013C6A4, 0x8013C6B0, 0x8013C6B4, 0x8013C6B8,
           0x8013C6C4, 0x8013C6C8, 0x8013C6D0, 0x8013C6DC, 0x8013C6E8, 0x8013C6F4, 0x8013C704, 0x8013C708, 0x8013C728,
           0x8013C72C, 0x8013C748, 0x8013C768, 0x8013C76C, 0x8013C7AC);
    ROUTINE(0x8013C2EC, 160) {
        frame.open();
        self = a0;
        a1 = a2 = work_matrix.address;
        s = self->size_field()->size();
        product_high = mul_high((s - size_of_grey_128) * grey_at_size_20, fade.multiplier);
        sign = (s - size_of_grey_128) >> 31;
        set_scale_matrix(work_matrix, s << 4, s << 4, s << 4);
        a0 = gpu::command(gpu::flat_polyline | gpu::translucent, 0);

        ENTRY(0x8013C37C, 124);
        {
            // The game's code builds the word a byte at a time and leaves its pieces in v0, v1 and a1.
            const s32 c = s16(grey_at_size_20 - ((product_high >> fade.shift) - sign));  // the grey level
            v0 = c;
            v1 = (c << 8) | a0;
            a1 = (c << 16) | v1;
            colour = a1 | v0;
        }
        t0 = view_matrix.address;
        load_rotation(view_matrix);
        rotate_matrix(work_matrix, work_matrix);
        rotate_point(self->position(), work_matrix->translation());
        a0 = view_matrix.address - 0x28;  // the base of the translation's loads
        add_view_translation();
        load_matrix(work_matrix);
        points = line_effect_points;
        n = 0;
        s5 = ordering_table_page;
        next_packet = prim_buffer_ptr;
        do {
            JOIN(0x8013C56C, 25);
            RUN(0x8013C5D0, 0x8013C74C, draw_piece());
            JOIN(0x8013C778, 6);
            points += 2 * ShortVector::size;
        } while (s16(++n) < piece_count);
        BLOCK(0x8013C790, 14);
        prim_buffer_ptr = next_packet;
        return frame.ret(prim_buffer_page);
    }
}

}  // namespace

BODY(stage_b, func_8013C2EC, draw_line_effect(0x801442E0, fades_in_200));
BODY(stage_l, func_801117CC, draw_line_effect(0x80126B8C, fades_in_500));
