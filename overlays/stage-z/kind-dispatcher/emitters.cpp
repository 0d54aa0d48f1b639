// Kinds of the nine-kind class that call resident_8003116C while progress_flags allow, and one that waits for
// 0x800BF9C0 to read 255 and then hands the main actor to resident_80058304 whenever its z lies in 10256 to 10399.
#include "game/stage_objects.h"
#include "overlays/stage-z/kind-dispatcher/kind_object.h"

namespace stage_z::kind_object {
namespace {

constexpr Ref<KindObject> self{s0};

/// What the emitters pass to resident_8003116C in a0, and in a2.
constexpr int value_1546 = 1546, value_3 = 3, value_21 = 21, call_a2 = -60;
constexpr int y_less_200 = 200, y_less_100 = 100;

/// Bit of progress_800BF9C3 that lets the second state 0 make its call while progress_800BF858 is set.
constexpr u8 bit_80 = 0x80;

/// The values of progress byte 0x800BFA11 that the phase waits for, that it leaves behind, and from which variant 1
/// calls resident_80051B04 with part 0 and 85.
constexpr u8 phase_progress = 2, after_phase_progress = 3, value_85_progress = 4;

/// The point that the emitters hand to resident_8003116C: the record's position, its y less `amount`.
void point_at_y_less(LocalRecord<Position> point, int amount) {
    point->x() = self->x();
    point->y() = u16(self->y()) - amount;
    point->z() = self->z();
}

/// A phase of 60 frames, begun with 8 in byte 0x800E806C and resident_8006CBA8 at the record, with resident_8003116C
/// calls at points by it and new records of kind 8. At its end progress byte 0x800BFA11 moves on to 3,
/// resident_80051B04 gets part 0 with 86 and the variant byte becomes 1.
Answer emit_for_a_phase() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr LocalRecord<Position> point{16};
    constexpr Int sub_state{s1};
    constexpr int phase_frames = 60, call_80074590_a0 = 12, call_80074590_a1 = -15;
    constexpr u8 byte_1EC_8 = 8;  // byte 0x800E806C, main_actor +0x1EC
    enum SubState : u8 { arming, active };

    ROUTINE(0x80131E10, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state != active) {
            BLOCK(0x80131E34, 2);
            if (sub_state >= 2) goto finish;
            BLOCK(0x80131E3C, 2);
            if (sub_state != arming) goto finish;
            BLOCK(0x80131E44, 4);
            if (progress_800BFA11 != phase_progress) goto finish;
            BLOCK(0x80131E54, 5);
            self->sub_state() = active;
            record_800E8008->byte_64() = byte_1EC_8;
            CALL(resident_8006CBA8(self->position()), 0x80131E68, 3);
            self->timer() = phase_frames;
            goto finish;
        }
        BLOCK(0x80131E74, 5);
        if ((self->timer() & 7) == 0) {
            BLOCK(0x80131E88, 11);
            point_at_y_less(point, y_less_200);
            CALL(resident_8003116C(value_1546, word(point), call_a2), 0x80131EB4, 1);
        }
        JOIN(0x80131EB8, 5);
        if ((frame_counter & 3) == 0) {
            BLOCK(0x80131ECC, 2);
            CALL(routine::spawn_kind_8(self), 0x80131ED4, 11);
            point_at_y_less(point, y_less_100);
            CALL(resident_8003116C(value_3, word(point), call_a2), 0x80131F00);
        }
        BLOCK(0x80131F00, 7);
        if (u16(--self->timer()) != 0) {
            BLOCK(0x80131F64, 2);
            CALL(resident_8006CBA8(self->position()), 0x80131F6C);
            goto finish;
        }
        JOIN(0x80131F1C, 8);
        progress_800BFA11 = after_phase_progress;
        self->variant_byte() = sub_state;
        self->sub_state() = arming;
        CALL(resident_8003116C(value_21, word(self->position()), call_a2), 0x80131F3C, 4);
        CALL(resident_80051B04(self->part(0), argument_12, value_86), 0x80131F4C, 4);
        CALL(resident_80074590(call_80074590_a0, call_80074590_a1, 0), 0x80131F5C, 2);
    finish:
        BLOCK(0x80131F6C, 5);
        return frame.ret();
    }
}

/// Calls of resident_8003116C with 3 while bit 0x80 of byte 0x800BF9C3 and the word at 0x800BF858 allow them; with 3
/// and 1546 once progress byte 0x800BF9C3 is 1 or 2, until it is back at 0.
Answer emit_by_flags() {
    constexpr LocalRecord<Position> point{16};
    constexpr Int second_state{v1}, byte_9C3{v1};
    enum SecondState : u8 { second_state_0, second_state_1 };

    SECTION(0x80132000) {
        BLOCK(0x80132000, 4);
        second_state = self->second_state_byte();
        PASS(0x80132010, 2, second_state != second_state_0);
        PASS(0x80132018, 2, second_state > second_state_1);
        SELECT(second_state)
        WHEN(second_state_0) {
            BLOCK(0x80132020, 6);
            if ((progress_800BF9C3 & bit_80) != 0) {
                BLOCK(0x80132038, 4);
                if (progress_800BF858 != 0) {
                    BLOCK(0x80132048, 5);
                    if ((frame_counter & 7) != 0) return done();
                    BLOCK(0x8013205C, 11);
                    point_at_y_less(point, y_less_100);
                    a0 = value_3;
                    goto emit;
                }
            }
            BLOCK(0x80132088, 5);
            byte_9C3 = progress_800BF9C3;
            if (byte_9C3 != 2) {
                BLOCK(0x8013209C, 2);
                if (byte_9C3 != 1) return done();
            }
            BLOCK(0x801320A4, 5);
            ++self->second_state_byte();
        }
        WHEN(second_state_1) {
            BLOCK(0x801320B8, 4);
            if (progress_800BF9C3 == 0) {
                BLOCK(0x801320C8, 3);
                self->second_state_byte() = 2;
                return done();
            }
            BLOCK(0x801320D4, 5);
            if ((frame_counter & 3) != 0) return done();
            BLOCK(0x801320E8, 11);
            point_at_y_less(point, y_less_100);
            CALL(resident_8003116C(value_3, word(point), call_a2), 0x80132114, 6);
            point->y() = u16(self->y()) - y_less_200;
            a0 = value_1546;
        emit:
            JOIN(0x8013212C, 2);
            return leave_to_callee(resident_8003116C(word(a0), word(point), call_a2), 0x80132134);
        }
        return done();
    }
}

Answer emit_while_flagged() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Int variant{v1};
    enum Variant : u8 { variant_0, variant_1 };

    ROUTINE(0x80131F80, 8) {
        frame.open();
        self = a0;
        variant = self->variant_byte();
        if (variant == variant_0) {
            BLOCK(0x80131FB0, 2);
            CALL(routine::emit_for_a_phase(self), 0x80131FB8, 2);
        } else {
            BLOCK(0x80131FA0, 2);
            if (variant == variant_1) {
                BLOCK(0x80131FC0, 4);
                if (self->sub_state() == 0) {
                    BLOCK(0x80131FD0, 5);
                    if (progress_800BFA11 >= value_85_progress) {
                        BLOCK(0x80131FE4, 3);
                        CALL(resident_80051B04(self->part(0), argument_12, value_85), 0x80131FF0, 4);
                        ++self->sub_state();
                    }
                }
            } else {
                BLOCK(0x80131FA8, 2);
            }
        }
        RUN(0x80132000, 0x8013212C, emit_by_flags());
        BLOCK(0x80132134, 2);
        CALL(resident_800517F8(self), 0x8013213C, 6);
        self->byte_01() = 1;
        return frame.ret();
    }
}

/// The record keeps the record v that resident_8003116C answers in its parent word, after v's byte +0x28 takes bit
/// 0x80. An answer of 0 takes no bit: the store would land in low memory.
void keep_answered() {
    constexpr Ref<Actor> answered{v0};
    if (answered) answered->byte_28() |= byte_28_top_bit;
    self->parent() = answered;
}

bool bits_3000_clear() {
    constexpr u32 bits_3000 = 0x3000;
    return (at<u32>(progress_800BF880.address) & bits_3000) == 0;
}

/// Waits for 0x800BF9C0 to read 255, calls resident_8003116C once, and then hands the main actor to resident_80058304
/// whenever its z lies in 10256 to 10399 while bits 0x3000 of 0x800BF880 are clear.
Answer trigger_on_main_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1}, one{a1}, sub_state{v1};
    constexpr int value_1556 = 1556, value_1556_a2 = -32, call_80074590_a0 = 46, resident_80058304_argument = 3;
    constexpr u32 window_z = 10256, window_size = 144;
    enum State : u8 { state_0, state_1, state_99 = 99 };
    enum SubState99 : u8 { sub_state_0, sub_state_1 };  // in sub_state, in state 99

    ROUTINE(0x80132154, 8) {
        frame.open();
        self = a0;
        one = 1;
        state = self->state();
        PASS(0x80132174, 2, state != state_1);
        PASS(0x8013217C, 2, state < state_1);
        PASS(0x80132184, 2, state < 0);
        PASS(0x8013218C, 3, state > state_1);
        PASS(0x80132198, 2, state > state_1 && state != state_99);
        SELECT(state)
        WHEN(state_0) {
            BLOCK(0x801321A0, 5);
            if (progress_800BF926 != 0) {
                BLOCK(0x801321B4, 4);
                if (progress_800BF9C0 == progress_255) {
                    BLOCK(0x801321C4, 5);
                    self->state() = state_99;
                    CALL(resident_8003116C(value_1556, word(self->position()), value_1556_a2), 0x801321D8, 7);
                    keep_answered();
                    goto finish;
                }
            }
            BLOCK(0x801321F4, 2);
            self->state() = one;
        }
        WHEN(state_1) {
            BLOCK(0x801321FC, 5);
            if (progress_800BF9C0 == progress_255) {
                BLOCK(0x80132210, 5);
                self->state() = state_99;
                CALL(resident_8003116C(value_1556, word(self->position()), value_1556_a2), 0x80132224, 9);
                keep_answered();
                CALL(resident_80074590(call_80074590_a0, -30, 50), 0x80132248, 2);
            }
        }
        WHEN(state_99) {
            BLOCK(0x80132250, 4);
            sub_state = self->sub_state();
            if (sub_state == sub_state_0) {
                BLOCK(0x80132270, 6);
                if (u32(u16(main_actor->z()) - window_z) >= window_size) goto finish;
                BLOCK(0x80132288, 5);
                if (!bits_3000_clear()) goto finish;
                BLOCK(0x8013229C, 2);
                CALL(resident_80058304(main_actor, resident_80058304_argument), 0x801322A4, 5);
                ++self->sub_state();
            } else {
                BLOCK(0x80132260, 2);
                if (sub_state == sub_state_1) {
                    BLOCK(0x801322B8, 5);
                    if (bits_3000_clear()) {
                        BLOCK(0x801322CC, 1);
                        self->sub_state() = sub_state_0;
                    }
                } else {
                    BLOCK(0x80132268, 2);
                }
            }
        }
    finish:
        BLOCK(0x801322D0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::kind_object

BODY(stage_z, func_80131E10, kind_object::emit_for_a_phase());
BODY(stage_z, func_80131F80, kind_object::emit_while_flagged());
BODY(stage_z, func_80132154, kind_object::trigger_on_main_actor());
