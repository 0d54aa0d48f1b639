// An effect that starts at one of four fixed points, chosen at random, and lives for ten calls while its cycle byte
// steps through a short cycle; it ends early once progress_800BF9C6 reaches 18.
#include "game/compare_tree.h"
#include "game/copy.h"
#include "game/effects.h"

namespace {

using namespace effects;

struct FourStartEffect : EffectActor {
    FIELD(u8, lifetime, 0x05)
    FIELD(u8, cycle_byte, 0x29)
    FIELD(u32, xy_word, 0x2C)
    FIELD(u32, rotation_word_4C, 0x4C)  // the third and fourth halfwords of rotation, as one word
    FIELD(u32, level_word, 0x50)
    FIELD(u32, word_54, 0x54)
};

/// Values of FourStartEffect's +4: set-up, running, and two values of the ended state.
struct FourStartLife {
    enum : u8 { set_up, running, ended_2, ended_3 };
};

/// A start point, with the first angle of the object's rotation.
struct StartPoint : Record {
    static constexpr u32 size = 8;
    FIELD(u32, xy_word, 0)
    FIELD(u16, z, 4)
    FIELD(u16, rotation_x, 6)
};

constexpr Address start_table = 0x8010A18C;
constexpr u32 start_table_size = 4 * StartPoint::size;
// The copy takes 32 bytes of the stack from offset 16, so it ends at 48, where the frame's saved
// registers begin; a fifth start point would need a larger frame.
constexpr LocalArray<StartPoint> start_table_copy{16};
constexpr s32 variant_mask = 3, first_high_variant = 2, frames = 10;
constexpr u32 low_levels = 0x00202020, high_levels = 0x00303030;
// The byte goes 40, 80, 120, 0 and round again: 120 is still below 121, while 160 is replaced by
// 0.
constexpr s32 cycle_step = 40, cycle_end = 121;
constexpr s32 progress_18 = 18;

constexpr Ref<FourStartEffect> self{s0};
// Shares v1 with state and variant, so assigning it destroys both.
constexpr Ref<StartPoint> start{v1};
constexpr Int state{v1}, random{v0}, variant{v1}, level_word{v0}, lifetime{v0}, cycle{v0};

// Expects the chosen level word still in v0 and the variant already stored in the record. The
// level word is written first because v0 is shared with other values, and the variant is read back
// from the record because v1 is about to hold the entry's address.
void place_at_start() {
    self->level_word() = level_word;
    self->word_54() = 0;
    start = start_table_copy[self->variant()];
    self->xy_word() = start->xy_word();
    self->z() = start->z();
    self->main_state() = FourStartLife::running;
    self->rotation()->y() = 0;
    self->rotation_word_4C() = 0;
    self->lifetime() = frames;
    self->rotation()->x() = start->rotation_x();
}

Answer four_start_effect() {
    constexpr Frame frame{56, 48, s0, ra};

    ROUTINE(0x80137F0C, 42) {
        frame.open();
        self = a0;
        // Done on every call, before the state is known, though only the set-up reads the copy.
        copy_unaligned(start_table_copy.get(), start_table, start_table_size);
        state = self->main_state();
        RUN(0x80137FB4, 0x80137FD8, section::pass_merged_tree_of_four(state));
        SELECT(state)
        WHEN(FourStartLife::set_up) {
            BLOCK(0x80137FE0, 2);
            CALL(resident_rand(), 0x80137FE8, 6);
            variant = random & variant_mask;
            self->variant() = variant;
            self->cycle_byte() = 0;
            // Variants 0 and 1 take the low levels, 2 and 3 the high ones.
            if (variant < first_high_variant) {
                BLOCK(0x80138000, 3);
                level_word = low_levels;
            } else {
                BLOCK(0x8013800C, 2);
                level_word = high_levels;
            }
            JOIN(0x80138014, 20);
            place_at_start();
        }
        // Nothing to do here: the set-up also continues below, so its own call already counts as
        // the first of the ten.
        WHEN(FourStartLife::running) {
        }
        WHEN(FourStartLife::ended_2, FourStartLife::ended_3) goto hand_over;
        else goto done;

        JOIN(0x80138064, 7);
        lifetime = u8(self->lifetime() - 1);
        self->lifetime() = lifetime;
        // The byte goes from 10 to 9 on the set-up call and reaches 0 on the tenth; the eleventh
        // wraps it to 255, which ends the effect.
        if (lifetime != 255) {
            BLOCK(0x80138080, 5);
            if (progress_800BF9C6 < progress_18) {
                BLOCK(0x801380A0, 8);
                cycle = u8(self->cycle_byte() + cycle_step);
                self->cycle_byte() = cycle;
                if (cycle >= cycle_end) {
                    BLOCK(0x801380C0, 1);
                    self->cycle_byte() = 0;
                }
                JOIN(0x801380C4, 2);
                CALL(resident_8002B278(self), 0x801380CC, 2);
                goto done;
            }
        }
        // Reached when either test above fails; this call skips resident_8002B278, and the
        // hand-over waits for the next call.
        JOIN(0x80138094, 3);
        self->main_state() = FourStartLife::ended_2;
        goto done;

    // The state is left unchanged here, so a further call with the same record would come straight
    // back.
    hand_over:
        BLOCK(0x801380D4, 2);
        CALL(resident_8007A624(self), 0x801380DC);
    done:
        BLOCK(0x801380DC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80137F0C, four_start_effect());
