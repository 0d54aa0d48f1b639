// Effects that run through a few steps and end: a twelve-step burst that spawns one follow-up effect, a rising sprite
// that plays out, and a record that applies the entries of a step table.
#include "game/compare_tree.h"
#include "game/copy.h"
#include "overlays/stage-a/effects/effect_record.h"

namespace {

using namespace effects;

constexpr Int state{v1}, sub_state{v1};

namespace twelve_step_burst {

struct Steps : Record {
    FIELD(u32, word_50, 0)  // 0x800A0B38 at set-up
    FIELD(s8, step_counter, 4)
};

struct TwelveStepBurst : EffectActor {
    FIELD(u8, sub_state_05, 0x05)
    FIELD(u8, attribute, 0x29)    // the current step's byte of burst_attr_table
    FIELD(u32, step_entry, 0x3C)  // the address of the current step's entry in burst_frame_table
    NESTED(Steps, steps, 0x50)
};

/// Each overlay has its own, with an entry for every step.
struct BurstTables {
    Table<u32> burst_frame_table;
    Table<u8> burst_attr_table;
};

/// Byte +4: 2 and 3 are both the hand-over; 4 and above nothing.
struct BurstState {
    enum : u8 { stepping = 1 };
};

enum SubState { counting_to_spawn, spawn_due, spawned };

constexpr int step_count = 12, spawn_step = 6, follow_up_effect = 8, spawn_height = 140;

constexpr Ref<TwelveStepBurst> self{s0};
constexpr Ref<Steps> steps{s1};

void set_up() {
    steps->word_50() = resident_800A0B38;
    set_point(self->triple_48(), 0, 0, 0);
    steps->step_counter() = 0;
    self->attribute() = 0;
    self->main_state() = BurstState::stepping;
    self->sub_state_05() = counting_to_spawn;
}

/// False after the last.
bool take_step(BurstTables tables) {
    const s32 step = steps->step_counter();
    self->step_entry() = tables.burst_frame_table[step].address;
    self->attribute() = tables.burst_attr_table[step];
    return (steps->step_counter() = step + 1) < step_count;
}

/// Until the spawn is due, every other step is skipped.
Answer lead_up_to_spawn() {
    constexpr LocalRecord<Position> spawn_vector{0x10};
    constexpr Ref<EffectActor> follow_up{v0};

    SECTION(0x80118464) {
        sub_state = self->sub_state_05();
        PASS(0x80118464, 2, sub_state != counting_to_spawn);
        PASS(0x8011846C, 2, sub_state > spawn_due);
        SELECT(sub_state)
        WHEN(counting_to_spawn) {
            BLOCK(0x80118474, 9);
            if (++steps->step_counter() >= spawn_step) {
                BLOCK(0x80118498, 2);
                self->sub_state_05() = spawn_due;
            }
        }
        WHEN(spawn_due) {
            BLOCK(0x801184A0, 11);
            spawn_vector->x() = self->x();
            spawn_vector->y() = self->y() - spawn_height;
            spawn_vector->z() = self->z();
            CALL(resident_8003116C(follow_up_effect, word(spawn_vector), 0), 0x801184CC, 3);
            if (follow_up) {
                BLOCK(0x801184D8, 3);
                follow_up->byte_28() = self->byte_28();
            }
            JOIN(0x801184E4, 5);
            ++self->sub_state_05();
        }
        return done();
    }
}

Answer run(BurstTables tables) {
    constexpr Frame frame{0x30, 0x20, s0, s1, ra};

    ROUTINE(0x80118374, 9) {
        frame.open();
        self = a0, steps = self->steps();
        state = self->main_state();
        RUN(0x80118398, 0x801183C0, section::pass_long_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, BurstState::stepping) {
            if (state == Life::set_up) {
                BLOCK(0x801183C8, 9);
                set_up();
            }
            JOIN(0x801183EC, 22);
            if (take_step(tables)) {
                BLOCK(0x8011844C, 2);
                CALL(resident_8002B278(self), 0x80118454);
            } else {
                BLOCK(0x80118444, 2);
                self->main_state() = Life::handing_over;
            }
            BLOCK(0x80118454, 4);
            RUN(0x80118464, 0x801184E4, lead_up_to_spawn());
        }
        WHEN(Life::handing_over, Life::hand_over) {
            BLOCK(0x801184F8, 2);
            CALL(resident_8007A624(self), 0x80118500);
        }
        BLOCK(0x80118500, 5);
        return frame.ret();
    }
}

}  // namespace twelve_step_burst

/// It rises, shaken on x and z, until its y passes the rise limit, and then plays out.
namespace rising_sprite {

struct RisingSprite : EffectActor {
    FIELD(u8, sub_state_05, 0x05)  // while running
    FIELD(u8, byte_29, 0x29)
    FIELD(u32, word_3C, 0x3C)
    FIELD(u32, word_40, 0x40)  // copied to +0x3C in sub-state 1; 0 ends the object
    FIELD(u32, word_50, 0x50)
    FIELD(s32, rise_limit, 0x54)
};

/// Byte +4: 2 and 3 are both the ended state; 4 and above idle.
struct SpriteState {
    enum : u8 { ended = 2, ended_3 };
};

enum SubState { rising, playing_out };

constexpr Address data_8014511C = 0x8014511C, data_801450B4 = 0x801450B4;
constexpr int rise_speed = 26;

constexpr Ref<RisingSprite> self{s0};

void set_up() {
    self->word_40() = data_8014511C;
    self->word_3C() = data_8014511C;
    self->word_50() = data_801450B4;
    self->main_state() = Life::running;
    self->sub_state_05() = rising;
    self->byte_29() = 0;
}

s32 shake(s32 random) { return (random >> 11) - 16; }

/// The halves +0x48, +0x4A and +0x4C: the negated scratchpad halves 0x1F8000F0, 0x1F8000F2 and 0x1F8000F4.
void take_negated_scratch_halves() {
    self->triple_48()->x() = -scratch_1F8000F0;
    self->triple_48()->y() = -scratch_1F8000F2;
    self->triple_48()->z() = -scratch_1F8000F4;
}

Answer rise_or_play_out() {
    SECTION(0x80119940) {
        JOIN(0x80119940, 4);
        sub_state = self->sub_state_05();
        PASS(0x80119950, 2, sub_state != rising);
        PASS(0x80119958, 2, sub_state > playing_out);
        SELECT(sub_state)
        WHEN(rising) {
            BLOCK(0x80119960, 7);
            if (self->y() < self->rise_limit()) {
                BLOCK(0x8011997C, 2);
                self->sub_state_05() = playing_out;
                return done();
            }
            BLOCK(0x80119984, 3);
            self->y() -= rise_speed;
            CALL(resident_rand(), 0x80119990, 6);
            self->x() += shake(v0);
            CALL(resident_rand(), 0x801199A8, 6);
            self->z() += shake(v0);
        }
        WHEN(playing_out) {
            BLOCK(0x801199C0, 4);
            if (!(self->word_3C() = self->word_40())) {
                BLOCK(0x801199D0, 2);
                self->main_state() = SpriteState::ended;
            }
        }
        return done();
    }
}

Answer run() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int answer{v0};

    STORES(0x801198D0, 0x801198D8, 0x80119920, 0x80119924, 0x80119930, 0x80119934, 0x80119938, 0x8011993C, 0x80119980,
           0x8011998C, 0x801199A4, 0x801199BC, 0x801199CC, 0x801199D4, 0x80119A08, 0x80119A18, 0x80119A2C);
    ROUTINE(0x801198CC, 8) {
        frame.open();
        self = a0, a0 = 1, a1 = self->word_50().address;
        state = self->main_state();
        RUN(0x801198EC, 0x80119914, section::pass_long_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) {
                BLOCK(0x8011991C, 9);
                set_up();
            }
            RUN(0x80119940, 0x801199D0, rise_or_play_out());
            JOIN(0x801199D8, 2);
            CALL(resident_8002B278(self), 0x801199E0, 2);
            if (answer) {
                BLOCK(0x801199F8, 14);
                take_negated_scratch_halves();
            } else {
                BLOCK(0x801199E8, 2);
                CALL(resident_80031708(self), 0x801199F0, 2);
            }
        }
        WHEN(SpriteState::ended, SpriteState::ended_3) {
            BLOCK(0x80119A30, 2);
            CALL(resident_8007A624(self), 0x80119A38);
        }
        BLOCK(0x80119A38, 4);
        return frame.ret();
    }
}

}  // namespace rising_sprite

/// It applies one entry of sequence_step_table a call, each with word +0x38 copied to +0x34, and ends after the
/// fourteenth.
namespace step_table_effect {

struct StepTableEffect : effect_records::EffectRecord {
    FIELD(u8, step_index, 0x07)  // 255 at set-up
    FIELD(u32, word_34, 0x34)
    FIELD(u32, word_38, 0x38)
};

struct Step : Record {
    static constexpr u32 size = 8;
    FIELD(u32, word_00, 0)  // for +0x3C
    FIELD(u32, word_04, 4)  // for +0x50
};

constexpr Array<Step> sequence_step_table{0x80109864};
constexpr int step_count = 14;

constexpr Ref<StepTableEffect> self{s0};
constexpr LocalArray<Step> steps{16};

/// The call that follows finds the step's two words in v1 and v0.
void load_step() {
    v1 = u8(self->step_index());
    v0 = self->word_38();
    self->word_34() = v0;
    const Ptr<Step> step = steps[v1];
    v1 = step->word_00();
    self->word_3C() = v1;
    v0 = step->word_04();
    self->word_50() = v0;
}

Answer run() {
    constexpr Frame frame{144, 128, s0, ra, s1};

    // The last round stays in a1 to t0: the step's call finds it there when nothing was called before.
    constexpr RoundRegisters last_round;

    STORES(0x8011B6C4, 0x8011B6DC, 0x8011B6E0, 0x8011B6F4, 0x8011B6F8, 0x8011B6FC, 0x8011B700, 0x8011B754, 0x8011B75C,
           0x8011B760, 0x8011B770, 0x8011B78C, 0x8011B79C, 0x8011B7B0, 0x8011B7BC);
    ROUTINE(0x8011B6C0, 9) {
        frame.open();
        self = a0;
        RUN(0x8011B6E4, 0x8011B6E4,
            section::copy_word_rounds(word(steps), sequence_step_table.address, step_count * Step::size, {},
                                      &last_round));
        BLOCK(0x8011B710, 4);
        state = self->main_state(), s1 = 1;
        v0 = state < 2;  // the tree's test, left for the states that do nothing
        RUN(0x8011B720, 0x8011B744, section::pass_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::state_1) {
            if (state == Life::set_up) {
                BLOCK(0x8011B74C, 2);
                CALL(resident_rand(), 0x8011B754, 4);
                self->half_4E() = v0;
                v0 = 255;  // the step before the first
                self->main_state() = s1;
                self->step_index() = v0;
            }
            JOIN(0x8011B764, 8);
            v0 = u8(self->step_index()) + 1;
            self->step_index() = v0;
            a0 = self;
            if (u8(v0) < step_count) {
                BLOCK(0x8011B790, 12);
                load_step();
                CALL(resident_8002B278(self), 0x8011B7C0, 2);
            } else {
                BLOCK(0x8011B784, 3);
                v0 = Life::state_2;
                self->main_state() = v0;
            }
        }
        WHEN(Life::state_2, Life::state_3) {
            BLOCK(0x8011B7C8, 2);
            CALL(resident_8007A624(self), 0x8011B7D0);
        }
        BLOCK(0x8011B7D0, 5);
        return frame.ret();
    }
}

}  // namespace step_table_effect

}  // namespace

BODY(stage_a, func_80118374, twelve_step_burst::run({{0x801450DC}, {0x80145110}}));
BODY(stage_b, func_8013C7C8, twelve_step_burst::run({{0x80143BDC}, {0x80143C10}}));
BODY(stage_l, func_80112260, twelve_step_burst::run({{0x8011CE64}, {0x8011CE98}}));
BODY(stage_a, func_801198CC, rising_sprite::run());
BODY(stage_a, func_8011B6C0, step_table_effect::run());
