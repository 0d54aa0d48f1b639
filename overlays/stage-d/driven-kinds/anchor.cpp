// The anchor point that the anchor step computes from a linked block, and the lines that are drawn from it.
#include "overlays/stage-d/driven-kinds/driven_kinds.h"

namespace stage_d::driven_kinds {
namespace {

using namespace ::driven_kinds;

// The first value is the y of the vector that anchor_step turns; the other two shape line ends in
// draw_anchor_line.
constexpr s16 anchor_y_offset = -119, along_y_distance = 400, y_base_add = 100;
// Tied to the shifts by 3 and the additions of 7 below: with another count, the last piece would
// no longer end at the end point.
constexpr int spawned_actor_pieces = 8;

/// Puts the anchor point at the vector (0, -119, 0) turned by the linked block's matrix, plus the block's translation.
Answer anchor_step() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<DrivenActor> self{s3};
    constexpr Ref<Part> block{s1};

    ROUTINE(0x80122BF4, 11) {
        frame.open();
        self = a0;
        // Without the flag the anchor keeps its last values, and draw_anchor_line still draws from
        // them.
        if (self->anchor_flag() != anchored) goto finish;
        BLOCK(0x80122C20, 11);
        // The pointer is used without a test, so whoever sets anchor_flag must have set
        // linked_block first.
        block = self->linked_block();
        input_vector->x() = 0;
        input_vector->y() = anchor_y_offset;
        input_vector->z() = 0;
        CALL(resident_800844C0(block->matrix(), input_vector, output_vector), 0x80122C4C, 15);
        // Both terms are cut to their low 16 bits and the sum wraps, which still gives the right
        // signed result: -119 and -2000 add up as 65417 + 63536 = 128953, stored as 63417, which
        // reads -2119.
        self->anchor_x() = u16(output_vector->x()) + u16(block->x());
        self->anchor_y() = u16(output_vector->y()) + u16(block->y());
        self->anchor_z() = u16(output_vector->z()) + u16(block->z());
    finish:
        JOIN(0x80122C88, 7);
        return frame.ret();
    }
}

/// Draws the line from the anchor point to the end that line_selector picks; the one to the spawned actor in eight
/// pieces, each ending at start + (end - start) * k / 8, rounded toward zero.
Answer draw_anchor_line() {
    constexpr Frame frame{64, 48, s0, s1, s2, ra};
    constexpr Ref<DrivenActor> self{s0};
    constexpr Ref<Actor> main{s1}, spawned{v0};
    // d takes v0 from spawned and i takes s0 from self. The spawned actor's position must
    // therefore be copied to end before the first difference, and self can't be read once the
    // piece loop begins.
    constexpr Int one{s2}, selector{a1}, d{v0}, k{a2}, i{s0};  // d: end - start, then (end - start) * k
    constexpr LocalRecord<ShortVector> start{16}, end{24}, piece_start{32}, piece_end{40};

    ROUTINE(0x80122974, 12) {
        frame.open();
        self = a0;
        main = main_actor;
        one = 1;
        if (self->draw_flag() == one) {
            BLOCK(0x801229A4, 2);
            CALL(resident_8003CCA4(self), 0x801229AC);
        }
        BLOCK(0x801229AC, 9);
        start->x() = u16(self->anchor_x());
        start->y() = u16(self->anchor_y());
        start->z() = u16(self->anchor_z());
        selector = self->line_selector();
        if (selector == one) goto to_main_actor;
        BLOCK(0x801229D0, 2);
        // 1 has been handled above, so this splits 0 from 2 and up. A selector above 3 matches
        // nothing and draws no line.
        if (s32(selector) >= 2) goto selector_2_or_more;
        BLOCK(0x801229D8, 2);
        if (selector != line_along_y) goto finish;
        BLOCK(0x801229E0, 6);
        end->x() = u16(self->anchor_x());
        end->y() = u16(self->anchor_y()) + along_y_distance;
        end->z() = u16(self->anchor_z());
        CALL(draw_shaded_line(start, end), 0x801229F8, 2);  // stage D: "the segment drawer"
        goto finish;

    to_main_actor:
        BLOCK(0x80122A00, 11);
        end->x() = u16(main->x());
        end->y() = u16(main->y());
        end->z() = u16(main->z());
        CALL(draw_shaded_line(start, end), 0x80122A2C, 2);
        goto finish;

    selector_2_or_more:
        BLOCK(0x80122A34, 2);
        if (selector != line_to_offset) goto to_spawned_actor;
        BLOCK(0x80122A3C, 10);
        end->x() = u16(self->anchor_x()) + u16(self->x_offset());
        // The y comes from y_base alone and not from the anchor: a base of -500 gives -400.
        end->y() = u16(self->y_base()) + y_base_add;
        end->z() = u16(self->anchor_z());
        CALL(draw_shaded_line(start, end), 0x80122A64, 2);
        goto finish;

    to_spawned_actor:
        BLOCK(0x80122A6C, 3);
        if (selector != line_to_spawned_actor) goto finish;
        BLOCK(0x80122A78, 15);
        // Read without a null test, so selector 3 needs a spawned actor; the spawning state of
        // kind 95 stores this pointer.
        spawned = spawned_actor_ptr;
        end->x() = u16(spawned->x());
        end->y() = u16(spawned->y());
        end->z() = u16(spawned->z());
        piece_start->x() = u16(start->x());
        piece_start->y() = u16(start->y());
        piece_start->z() = u16(start->z());
        d = s32(end->x()) - s32(start->x());
        // A right shift rounds down, so 7 is added to a negative difference to round toward zero:
        // -20 gives -13 >> 3 = -2, where -20 >> 3 would be -3.
        if (d < 0) {
            BLOCK(0x80122AB4, 1);
            d += 7;
        }
        JOIN(0x80122AB8, 8);
        piece_end->x() = u16(start->x()) + (d >> 3);
        d = s32(end->y()) - s32(start->y());
        if (d < 0) {
            BLOCK(0x80122AD8, 1);
            d += 7;
        }
        JOIN(0x80122ADC, 8);
        piece_end->y() = u16(start->y()) + (d >> 3);
        d = s32(end->z()) - s32(start->z());
        if (d < 0) {
            BLOCK(0x80122AFC, 1);
            d += 7;
        }
        JOIN(0x80122B00, 5);
        piece_end->z() = u16(start->z()) + (d >> 3);
        i = 0;

    next_piece:
        JOIN(0x80122B14, 4);
        CALL(draw_shaded_line(piece_start, piece_end), 0x80122B24, 14);
        // The next piece starts at the end just drawn, so rounding leaves no gap between pieces.
        piece_start->x() = u16(piece_end->x());
        piece_start->y() = u16(piece_end->y());
        piece_start->z() = u16(piece_end->z());
        // Pass i has drawn piece i + 1, so the next end lies at (i + 2) / 8. Each end is computed
        // from the start, so errors don't add up: a difference of 20 gives 2, 5, 7, 10, 12, 15,
        // 17, 20. The last pass computes an end for k = 9, which isn't drawn.
        k = i + 2;
        d = mul(s32(end->x()) - s32(start->x()), k);
        if (d < 0) {
            BLOCK(0x80122B5C, 1);
            d += 7;
        }
        JOIN(0x80122B60, 12);
        piece_end->x() = u16(start->x()) + (d >> 3);
        d = mul(s32(end->y()) - s32(start->y()), k);
        if (d < 0) {
            BLOCK(0x80122B90, 1);
            d += 7;
        }
        JOIN(0x80122B94, 11);
        piece_end->y() = u16(start->y()) + (d >> 3);
        d = mul(s32(end->z()) - s32(start->z()), k);
        if (d < 0) {
            BLOCK(0x80122BC0, 1);
            d += 7;
        }
        JOIN(0x80122BC4, 6);
        piece_end->z() = u16(start->z()) + (d >> 3);
        if (s32(++i) < spawned_actor_pieces) goto next_piece;

    finish:
        BLOCK(0x80122BDC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::driven_kinds

BODY(stage_d, func_80122974, stage_d::driven_kinds::draw_anchor_line());
BODY(stage_d, func_80122BF4, stage_d::driven_kinds::anchor_step());
