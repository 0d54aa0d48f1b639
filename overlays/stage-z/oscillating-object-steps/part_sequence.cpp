// The oscillating object's timed part sequence: a wait, three part steps, a second wait and three more steps, with a
// resident_80074590 call at the end of each wait for the kinds and progress bits that allow it.
#include "game/game.h"
#include "game/stage-z/floating_object.h"
#include "game/stage-z/routines.h"

namespace {

using stage_z::FloatingObject;

struct WaitFactors : Record {
    FIELD(u16, phase_0_wait_factor, 0)
    FIELD(u16, phase_2_wait_factor, 2)
    static constexpr u32 size = 4;
};

// The phases hand over in the order 0 to 3. Of the two values after them, the stage's phase table sends one to the
// reset block and the other to the common exit; the body follows the table. This is the reading taken: value 5
// (parked) goes to the reset block, and value 4, which phase 3 sets, to the common exit.
enum Phase : u8 { phase_0, phase_1, phase_2, phase_3, phase_4, parked, phase_count };

constexpr Table<u32> phases{0x80109E04};
constexpr Array<WaitFactors> wait_factors{wait_factor_table};
constexpr u32 park_limit = 90, last_count_entry = 5;
constexpr int part_step_a1 = 12, step_frames = 4, steps = 3;
constexpr int id_135 = 135, id_134 = 134;

constexpr Ref<FloatingObject> self{s0};
constexpr Int count{s1}, kind{v1};

/// The call check's play, from the kind as the check has read it.
bool play() {
    const u8 k = kind;
    if (k == 2) return true;
    if (k == 3) return progress_800BF9C9 & 0x04;
    if (k == 5) return (word_800BF9C8 & 0xC00) == 0xC00;
    return false;
}

/// Whether the wait's end makes the call; with a yes, a0 holds its first argument. RUN(first, first + 0x6C, ...).
Answer check_call(int id, u32 last_count) {
    SECTION(0x00) {
        BLOCK(0x00, 3);
        kind = self->kind_03();
        PASS(0x0C, 6, kind != 2);
        PASS(0x24, 2, kind != 2 && kind != 3);
        PASS(0x2C, 2, kind == 2);
        PASS(0x34, 5, kind == 3);
        PASS(0x48, 1, kind != 2 && kind != 3 && kind != 5);
        PASS(0x4C, 2, kind != 5);
        PASS(0x54, 4, kind == 5);
        if (!play()) return done(false);
        BLOCK(0x64, 2);
        if (progress_800BF80F != 0) return done(false);
        BLOCK(0x6C, last_count);
        a0 = id;
        return done(true);
    }
}

Answer four_phase_sequence_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int phase{v1}, left{v0}, index{v0};

    STORES(0x8012CB0C, 0x8012CB1C, 0x8012CB34, 0x8012CB38, 0x8012CB40, 0x8012CBD0, 0x8012CC0C, 0x8012CC2C, 0x8012CC34,
           0x8012CC50, 0x8012CC5C, 0x8012CC6C, 0x8012CC9C, 0x8012CCA4, 0x8012CD40, 0x8012CD7C, 0x8012CDA4, 0x8012CDD0,
           0x8012CDFC, 0x8012CE08, 0x8012CE10, 0x8012CE18, 0x8012CE1C);
    ROUTINE(0x8012CA78, 10) {
        frame.open();
        self = a0;
        kind = self->kind_03();
        if (word(kind) < 2) goto exit;
        BLOCK(0x8012CAA0, 2);
        if (kind == 4) goto exit;
        BLOCK(0x8012CAA8, 5);
        count = progress_counter;
        if (word(count) > last_count_entry) {
            BLOCK(0x8012CABC, 1);
            count = last_count_entry;
        }
        JOIN(0x8012CAC0, 5);
        phase = self->phase();
        if (word(phase) >= phase_count) goto exit;
        BLOCK(0x8012CAD4, 7);
        JUMP(phases[phase])
        CASE(0x8012CAF0, 6) {
            if (u32(progress_800BF858) < park_limit) {
                BLOCK(0x8012CB08, 2);
                self->phase() = parked;
                goto exit;
            }
            BLOCK(0x8012CB10, 7);
            if ((self->wait() = u16(self->wait() - 1)) != 0) goto exit;
            BLOCK(0x8012CB2C, 9);
            self->part_step_timer() = step_frames;
            self->step_index() = 0;
            ++self->phase();
            RUN(0x8012CB50, 0x8012CBBC, check_call(id_135, 2));
            if (passed()) goto call;
            goto exit;
        }
        CASE(0x8012CBC4, 7) {
            if ((self->part_step_timer() = u16(self->part_step_timer() - 1)) != 0) goto exit;
            BLOCK(0x8012CBE0, 8);
            a0 = self->part_record(), a1 = part_step_a1, a2 = phase_1_part_steps[self->step_index()];
            CALL(resident_80051B04(), 0x8012CC00, 8);
            index = self->step_index() = s16(self->step_index() + 1);
            if (index != steps) goto next_step;
            BLOCK(0x8012CC20, 16);
            self->step_index() = 0;
            ++self->phase();
            self->byte_5E() = 0;
            {
                const u16 factor = wait_factors[count]->phase_2_wait_factor();  // before the length
                self->wait() = u16(mul(factor, u16(self->half_cycle_length())));
            }
            goto exit;
        }
        CASE(0x8012CC60, 7) {
            left = self->wait() = u16(self->wait() - 1);
            if (left != 0) {
                BLOCK(0x8012CC7C, 5);
                if (u32(progress_800BF858) >= park_limit) goto exit;
            }
            BLOCK(0x8012CC90, 9);
            self->part_step_timer() = step_frames;
            ++self->phase();
            RUN(0x8012CCB4, 0x8012CD20, check_call(id_134, 1));
            if (!passed()) goto exit;
        call:
            JOIN(0x8012CD24, 2);
            a1 = 0, a2 = 0;
            CALL(resident_80074590(), 0x8012CD2C, 2);
            goto exit;
        }
        CASE(0x8012CD34, 7) {
            if ((self->part_step_timer() = u16(self->part_step_timer() - 1)) != 0) goto exit;
            BLOCK(0x8012CD50, 8);
            a0 = self->part_record(), a1 = part_step_a1, a2 = phase_3_part_steps[self->step_index()];
            CALL(resident_80051B04(), 0x8012CD70, 9);
            index = self->step_index() = s16(self->step_index() + 1);
            if (index == 1) {
                BLOCK(0x8012CE08, 3);
                self->byte_5E() = 1;
                self->part_step_timer() = step_frames;
                goto exit;
            }
            if (index != steps) goto next_step;
            BLOCK(0x8012CD94, 16);
            self->step_index() = 0;
            {
                const u16 factor = wait_factors[count]->phase_0_wait_factor();  // before the length
                self->wait() = u16(mul(factor, u16(self->half_cycle_length())));
            }
            JOIN(0x8012CDD4, 4);
            if (word(self->kind_03() - 1) < 2) {
                BLOCK(0x8012CDE4, 2);
                JOIN(0x8012CDEC, 5);
                if (progress_counter & 1) {
                    ++self->phase();  // to phase_4
                    BLOCK(0x8012CE00, 2);
                    goto exit;
                }
            }
            goto reset_block;
        }
        ALSO(0x8012CE1C);
        ALSO(0x8012CE20);
        END_JUMP_WITH_WORD
    next_step:
        BLOCK(0x8012CE14, 2);
        self->part_step_timer() = step_frames;
        goto exit;
    reset_block:
        BLOCK(0x8012CE1C, 1);
        self->phase() = phase_0;
    exit:
        JOIN(0x8012CE20, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8012CA78, four_phase_sequence_body());
