// A fixed sequence of ten phases that a record runs one step per call. It turns to a quarter turn, calls
// resident_80049E54 until progress_800BF87D equals its half_16E while it raises a level, makes the calls that its
// options ask for, and, where bit 0x200 of its bits_17E asks for it, runs five sub-phases that keep the record of
// resident_800310F4 as its linked record, wait on 0x801FE0E0, call resident_80044CD4 with an entry of a resident table
// until it returns nonzero and wait on 0x1F80019B; then it turns to its heading source and hands the record to
// resident_80054198.
#include "game/game.h"
#include "game/maths.h"

namespace stage_q::phase_sequence {
namespace {

/// The record that the sequence runs on.
struct SequenceRecord : Actor {
    FIELD(u8, phase, 0x06)                  // indexes sequence_phase_table
    FIELD(u8, sub_phase, 0x07)              // of phase block 6; indexes sequence_subphase_table
    FIELD(Ptr<Actor>, linked_record, 0x10)  // the record that resident_800310F4 returned, or 0
    TABLE(u8, level, 0x18)                  // phase block 2 raises +0x18 and copies it into +0x1A and +0x19
    FIELD(u8, byte_6E, 0x6E)                // nonzero: phase block 0 calls resident_8004BEC4
    FIELD(u8, byte_6F, 0x6F)                // written 0 by sub-phase block 0
    FIELD(s16, target_heading, 0x7C)
    FIELD(u16, heading_source, 0x140)  // of phase block 7's target heading
    FIELD(s16, half_16E, 0x16E)        // compared with progress_800BF87D in phase block 2
    FIELD(u8, options, 0x174)
    FIELD(u16, bits_17E, 0x17E)
};

// ---- the phases ----

/// The phases and the sub-sequence's sub-phases go on at the blocks of this routine that these tables of the stage's
/// data name; each completed one moves to the next number.
constexpr Table<u32> sequence_phase_table{0x80108FC0}, sequence_subphase_table{0x80108FE8};
constexpr u32 phase_count = 10, sub_phase_count = 5;

constexpr s16 phase_0_heading = quarter_turn;
constexpr int phase_1_turn_step = 32, phase_8_turn_step = 128;
constexpr u16 heading_bits = 0x0FFF;

// In `options`.
constexpr u8 raises_level = 0x08, phase_3_call_options = 0x03, phase_4_call_options = 0x04, phase_5_call_options = 0x30;

constexpr u8 level_start = 0x20, level_step = 8, level_reached_value = 0x80;
constexpr u8 bit_0x20 = 0x20;  // in flags_0D: set with the level bytes, cleared once +0x18 reaches 0x80
constexpr int resident_80049E54_a1 = 16, low_bits_call_a0 = 8, low_bits_call_a1 = 5;
constexpr u16 low_bits_call_mask = 0x0F;  // the call of resident_80074590 when the countdown's low four bits are 0
constexpr int phase_2_call = 2, phase_3_call = 10, phase_4_call = 7,
              phase_5_call = 5;  // the a1 handed to resident_80058304
constexpr int phase_2_countdown = 20, call_countdown = 30, sub_phase_0_countdown = 5;

/// The flag word of phase block 2: 1 once progress_800BF87D equals half_16E, 2 once the level reaches 0x80 or is not
/// raised; the phase goes on at 3.
enum FlagWordBits : s32 { progress_87D_equal = 1, level_reached = 2, phase_2_done = 3 };

// The sub-sequence.
constexpr u16 runs_sub_sequence = 0x200, entry_bits = 0x0F;  // in `bits_17E`
constexpr int resident_800310F4_a0 = 30, sub_phase_0_call_a0 = 55, sub_phase_0_call_a1 = 22, sub_phase_0_call_a2 = 30;
constexpr int resident_8004ED94_a0 = 68, resident_8004ED94_a1 = 65;
constexpr u32 entry_shift = 11;  // of the entry's first word

constexpr Ref<SequenceRecord> self{s1};
constexpr Int next_count{v0}, turned{v0}, answer{v0}, phase_read{v0}, sub_phase_read{v0};

/// Leaves the phase that it read in v0.
void advance() {
    phase_read = self->phase();
    self->phase() = phase_read + 1;
}

bool progress_87D_equals_half_16E() {
    const s32 value = progress_800BF87D;
    return value == self->half_16E();
}

void start_level() {
    self->level(0) = level_start;
    self->level(2) = level_start;
    self->level(1) = level_start;
    self->flags_0D() |= bit_0x20;
}

/// The countdown test of phase blocks 4 and 5 and sub-phase blocks 0 and 1. True while the countdown runs, with its
/// next value in v0 for the tail that stores it.
bool still_counting() {
    next_count = self->countdown();
    const bool counting = next_count != 0;
    next_count = next_count - 1;
    return counting;
}

/// The arguments of resident_80044CD4 from the entry of the resident table that bits_17E names: its first word
/// shifted right and the difference of its two words.
void choose_entry() {
    a0 = resource_ptr_table[47];
    const u32 entry = resident_800FB170 + 8 * u32(self->bits_17E() & entry_bits);
    const u32 w0 = at<u32>(entry), w1 = at<u32>(entry + 4);
    a1 = w0 >> entry_shift, a2 = w1 - w0;
}

Answer run_sequence() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int phase{v1}, sub_phase{v1}, flag_word{s0};
    constexpr Ref<Actor> linked{s0};  // the record of resident_800310F4, then the linked record

    STORES(0x801097CC, 0x801097D4, 0x801097D8, 0x80109828, 0x80109830, 0x80109844, 0x80109868, 0x80109888, 0x80109898,
           0x801098A4, 0x801098A8, 0x801098AC, 0x801098B8, 0x80109928, 0x8010994C, 0x80109954, 0x80109960, 0x80109968,
           0x80109980, 0x80109988, 0x801099A0, 0x801099D4, 0x80109A14, 0x80109A50, 0x80109A5C, 0x80109AB8, 0x80109AC0,
           0x80109AF8, 0x80109B10, 0x80109B18, 0x80109B34, 0x80109B3C, 0x80109BBC, 0x80109BE4, 0x80109BE8, 0x80109C04,
           0x80109C10, 0x80109C24, 0x80109C2C, 0x80109C40, 0x80109C68, 0x80109C78, 0x80109C7C, 0x80109C80, 0x80109C88);
    ROUTINE(0x801097C8, 9) {
        frame.open();
        self = a0;
        if (self->byte_01()) {
            BLOCK(0x801097EC, 2);
            CALL(resident_80076D68(self), 0x801097F4);
        }
        BLOCK(0x801097F4, 5);
        if (u32(phase = self->phase()) >= phase_count) goto finish;
        BLOCK(0x80109808, 7);
        JUMP_OUT(sequence_phase_table[phase])
        CASE(0x80109824, 9) {
            // Phase block 0: progress byte 0x800BF80E is written 0, and the target heading is a quarter turn.
            progress_800BF80E = 0;
            self->target_heading() = phase_0_heading;
            advance();
            if (!self->byte_6E()) goto finish;
            BLOCK(0x80109848, 2);
            CALL(resident_8004BEC4(), 0x80109850, 2);
            goto finish;
        }
        CASE(0x80109858, 4) {
            a0 = self->target_heading();
            a1 = self->heading();
            CALL(resident_angle_approach(a0, a1, phase_1_turn_step), 0x80109868, 6);
            self->heading() = turned;
            if (s16(turned) != self->target_heading()) goto finish;
            BLOCK(0x80109880, 7);
            self->sub_phase() = 0;
            advance();
            if (!(self->options() & raises_level)) goto finish;
            BLOCK(0x8010989C, 8);
            start_level();
            goto finish;
        }
        CASE(0x801098BC, 6) {
            // Calls resident_80049E54 until progress_800BF87D equals the record's half_16E, while the level, where
            // bit 3 of the options asks for it, goes up.
            flag_word = 0;
            if (progress_87D_equals_half_16E()) {
                BLOCK(0x801098D4, 2);
                flag_word = progress_87D_equal;
                goto level_test;
            }
            BLOCK(0x801098DC, 3);
            CALL(resident_80049E54(self, resident_80049E54_a1), 0x801098E8, 5);
            if (self->countdown() & low_bits_call_mask) goto level_test;
            BLOCK(0x801098FC, 3);
            CALL(resident_80074590(low_bits_call_a0, low_bits_call_a1, 0), 0x80109908);
        level_test:
            BLOCK(0x80109908, 5);
            if (!(self->options() & raises_level)) goto no_level;
            BLOCK(0x8010991C, 7);
            if ((self->level(0) += level_step) & level_reached_value) {
                BLOCK(0x80109938, 6);
                self->flags_0D() &= ~bit_0x20;
                flag_word = flag_word | level_reached;
                CALL(resident_80058304(self, phase_2_call), 0x80109950, 2);
                self->level(0) = level_reached_value;
            }
            JOIN(0x80109958, 5);
            {
                const u8 level = self->level(0);
                self->level(2) = level;
                self->level(1) = level;
            }
            goto test_flag_word;
        no_level:
            BLOCK(0x8010996C, 1);
            flag_word = flag_word | level_reached;
        test_flag_word:
            JOIN(0x80109970, 3);
            if (flag_word != phase_2_done) goto finish;
            BLOCK(0x8010997C, 4);
            self->sub_phase() = 0;
            self->countdown() = phase_2_countdown;
            goto advance_phase;
        }
        CASE(0x8010998C, 2) {
            CALL(resident_80076D68(self), 0x80109994, 7);
            if (u16(--self->countdown()) != 0) goto finish;
            BLOCK(0x801099B0, 5);
            if (!(self->options() & phase_3_call_options)) goto advance_phase;
            BLOCK(0x801099C4, 2);
            CALL(resident_80058304(self, phase_3_call), 0x801099CC, 3);
            self->countdown() = call_countdown;
            goto advance_phase;
        }
        CASE(0x801099D8, 2) {
            CALL(resident_80076D68(self), 0x801099E0, 4);
            if (still_counting()) goto count_down;
            BLOCK(0x801099F0, 5);
            if (!(self->options() & phase_4_call_options)) goto advance_phase;
            BLOCK(0x80109A04, 2);
            CALL(resident_80058304(self, phase_4_call), 0x80109A0C, 3);
            self->countdown() = call_countdown;
            goto advance_phase;
        }
        CASE(0x80109A18, 2) {
            CALL(resident_80076D68(self), 0x80109A20, 4);
            if (still_counting()) goto count_down;
            BLOCK(0x80109A30, 5);
            if (self->options() & phase_5_call_options) {
                BLOCK(0x80109A44, 2);
                CALL(resident_80058304(self, phase_5_call), 0x80109A4C, 2);
                self->countdown() = call_countdown;
            }
            JOIN(0x80109A54, 3);
            phase_read = self->phase();
            self->sub_phase() = 0;
            goto advance_read_phase;
        }
        CASE(0x80109A60, 5) {
            // The sub-sequence, in five sub-phases.
            if (u32(sub_phase = self->sub_phase()) >= sub_phase_count) goto finish;
            BLOCK(0x80109A74, 7);
            JUMP_OUT(sequence_subphase_table[sub_phase])
            CASE(0x80109A90, 4) {
                // Keeps the record of resident_800310F4 as the linked record, or, without bit 0x200 in bits_17E, ends
                // the sub-sequence at once.
                if (still_counting()) goto count_down;
                BLOCK(0x80109AA0, 5);
                if (!(self->bits_17E() & runs_sub_sequence)) {
                    phase_read = self->phase();
                    goto advance_read_phase;
                }
                BLOCK(0x80109AB4, 4);
                self->byte_6F() = 0;
                progress_800BF88F = 0;
                CALL(resident_80067EF4(self), 0x80109AC4, 2);
                CALL(resident_8001CF2C(), 0x80109ACC, 2);
                CALL(resident_80076D68(self), 0x80109AD4, 3);
                CALL(resident_800310F4(resident_800310F4_a0, 0), 0x80109AE0, 3);
                linked = answer;
                if (linked) {
                    BLOCK(0x80109AEC, 4);
                    linked->byte_28() |= 0x80;
                }
                JOIN(0x80109AFC, 3);
                CALL(resident_80074590(sub_phase_0_call_a0, sub_phase_0_call_a1, sub_phase_0_call_a2), 0x80109B08, 5);
                self->linked_record() = linked;
                self->countdown() = sub_phase_0_countdown;
                goto next_sub_phase;
            }
            CASE(0x80109B1C, 4) {
                if (still_counting()) goto count_down;
                BLOCK(0x80109B2C, 3);
                sub_phase_read = self->sub_phase();
                self->byte_01() = 0;
                goto next_read_sub_phase;
            count_down:
                BLOCK(0x80109B38, 2);
                self->countdown() = next_count;
                goto finish;
            }
            CASE(0x80109B40, 5) {
                if (!resident_801FE0E0) goto next_sub_phase;
                BLOCK(0x80109B54, 2);
                CALL(resident_8001CF2C(), 0x80109B5C, 2);
                goto finish;
            }
            CASE(0x80109B64, 16) {
                choose_entry();
                CALL(resident_80044CD4(a0, a1, a2), 0x80109BA4, 2);
                if (answer == 0) goto finish;
            next_sub_phase:
                BLOCK(0x80109BAC, 1);
                sub_phase_read = self->sub_phase();
            next_read_sub_phase:
                JOIN(0x80109BB0, 4);
                self->sub_phase() = sub_phase_read + 1;
                goto finish;
            }
            CASE(0x80109BC0, 5) {
                // Once the scratchpad byte 0x1F80019B is nonzero, the linked record's +4 and +5 are written 2 and 0,
                // and the record's +1 is written 1.
                if (!scratch_1F80019B) goto finish;
                BLOCK(0x80109BD4, 4);
                linked = self->linked_record();
                if (linked) {
                    BLOCK(0x80109BE4, 2);
                    linked->main_state() = Life::state_2;
                    linked->state() = 0;
                }
                JOIN(0x80109BEC, 2);
                CALL(resident_80057FD4(self), 0x80109BF4, 5);
                self->byte_01() = 1;
                CALL(resident_8004ED94(resident_8004ED94_a0, resident_8004ED94_a1), 0x80109C08, 3);
                phase_read = self->phase();
                self->sub_phase() = 0;
                goto advance_read_phase;
            }
            END_JUMP
        }
        CASE(0x80109C14, 7) {
            self->target_heading() = self->heading_source() & heading_bits;
            advance();
            goto finish;
        }
        CASE(0x80109C30, 4) {
            a0 = self->target_heading();
            a1 = self->heading();
            CALL(resident_angle_approach(a0, a1, phase_8_turn_step), 0x80109C40, 6);
            self->heading() = turned;
            if (s16(turned) != self->target_heading()) goto finish;
        advance_phase:
            BLOCK(0x80109C58, 1);
            phase_read = self->phase();
        advance_read_phase:
            JOIN(0x80109C5C, 4);
            self->phase() = phase_read + 1;
            goto finish;
        }
        CASE(0x80109C6C, 8) {
            // Phase block 9: progress byte 0x800BF80E is written 1, +5, +6 and +7 are written 0, and the record goes
            // to resident_80054198.
            progress_800BF80E = 1;
            self->byte_05() = 0;
            self->phase() = 0;
            self->sub_phase() = 0;
            CALL(resident_80054198(self), 0x80109C8C);
        }
        END_JUMP
    finish:
        BLOCK(0x80109C8C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::phase_sequence

BODY(stage_q, func_801097C8, stage_q::phase_sequence::run_sequence());
