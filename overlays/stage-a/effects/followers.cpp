// Effect objects that follow an actor: one follows the main actor, one its parent; and the parent-bound fade effect.
#include "game/compare_tree.h"
#include "overlays/stage-a/effects/effect_record.h"

namespace {

using namespace effects;
using effect_records::EffectRecord;

/// The three s16 at +0x98, +0x9E and +0xA4 of the record followed, 6 bytes apart.
template <class Base>
struct Halves98 : Base {
    /// The s16 at +0x98 + 6 × index, scaled so that a value of 4096 gives the units.
    s32 scaled_half(int index, s32 units) const { return units * Cell<s16>{this->address + 0x98 + 6 * index} >> 12; }
};

// Indexes for scaled_half, which steps 6 bytes per index: 0 reads +0x98, 1 reads +0x9E and 2 reads
// +0xA4, so the order here must match the record.
enum HalfIndex { half_98, half_9E, half_A4 };

// Shared by the three run bodies below. It is a copy of byte +4, so a store to main_state does not
// change it until the byte is read again.
constexpr Int state{v1};

namespace main_actor_follower {

struct MainActorFollower : EffectRecord {
    FIELD(u32, word_3C, 0x3C)      // an address in overlay data at set-up
    FIELD(u8, call_counter, 0x05)  // 0 to 2: counts the calls of each +0x29 step
    FIELD(u32, last_147, 0x58)     // the last seen value of the main actor's byte +0x147
};

/// Values of the follower's byte +4; 4 and above are idle.
struct FollowerState {
    enum : u8 { follow = 1, ended, ended_3 };  // 2 and 3 are both the ended state
};

constexpr Address data_80144BEC = 0x80144BEC;
constexpr int half_32_start = -20, calls_per_step = 3, byte_29_step = 32, y_offset = 20, units_at_4096 = 30;
constexpr int least_size = 5, greatest_size = 15, magnitude_offset = 40;

constexpr Ref<MainActorFollower> self{a0};
constexpr Ref<Halves98<MainActor>> followed{a2};

// Runs once, and the same call goes on into follow. Priming last_147 with the current byte keeps
// that first pass from seeing a change.
void set_up() {
    self->main_state() = FollowerState::follow;
    self->call_counter() = 0;
    self->byte_29() = 0;
    self->word_3C() = data_80144BEC;
    self->smoothed_value() = 0;
    self->half_32() = half_32_start;
    self->last_147() = followed->byte_147();
}

// Places the effect at ref_position, 20 added to y, plus an offset of up to about 30 units along
// the direction in the three halves. A half of 2048 gives 30 * 2048 >> 12 = 15 units, and one of
// -2048 gives -15.
void keep_with_main_actor() {
    self->x() = ref_position->x();
    self->z() = ref_position->z();
    self->y() = ref_position->y() + y_offset;
    self->x() += followed->scaled_half(half_98, units_at_4096);
    self->y() += followed->scaled_half(half_9E, units_at_4096);
    self->triple_48()->x() = 0;
    self->z() += followed->scaled_half(half_A4, units_at_4096);
    self->triple_48()->y() = followed->heading();
    self->triple_48()->z() = followed->half_58();
}

/// Derives a size pair and a level from the magnitude of the main actor's s16 +0x44.
Answer take_size_and_level() {
    constexpr Int value_44{v1}, size{v1}, excess{v1}, level{v0};

    SECTION(0x80116EAC) {
        JOIN(0x80116EAC, 6);
        // Halving first keeps the magnitude of an s16 within 16384, so the smoothed value fits its
        // own s16.
        value_44 = followed->speed() >> 1;
        PASS(0x80116EC4, 1, value_44 < 0);
        JOIN(0x80116EC8, 10);
        {
            const s16 smoothed = self->smoothed_value();
            // Moves the smoothed value an eighth of the way to the target, then maps 512 units of
            // it to one step of size above 5. With speed 8192 the target is 4096; from 0 the
            // smoothed value becomes 512 and the size 6. Rising, it stops up to 7 short of the
            // target, since a difference below 8 shifts to 0.
            size = ((self->smoothed_value() = smoothed + ((abs(value_44) - smoothed) >> 3)) >> 9) + least_size;
        }
        // The cap keeps the size below 16, which the packing below relies on.
        if (size > greatest_size) {
            BLOCK(0x80116EF0, 1);
            size = greatest_size;
        }
        JOIN(0x80116EF4, 9);
        // For sizes 5 to 15 bit 4 is clear, so OR with 16 equals adding 16 and both halves match:
        // size 5 gives 0x00150015, size 15 gives 0x001F001F. At size 16 the halves would differ,
        // 32 against 16.
        self->size_pair() = (size + 16) << 16 | size | 16;
        value_44 = followed->speed();
        PASS(0x80116F18, 1, value_44 < 0);
        JOIN(0x80116F1C, 4);
        // The level falls as the speed rises, using the raw speed and not the smoothed one.
        // Magnitudes up to 40 give 4096, 1064 gives 4096 - 1024 = 3072, and 4136 or more gives 0.
        excess = abs(value_44) - magnitude_offset;
        if (excess > fixed_one) {
            BLOCK(0x80116F2C, 2);
            level = 0;
        } else {
            BLOCK(0x80116F34, 2);
            PASS(0x80116F3C, 2, excess < 0);
            PASS(0x80116F44, 1, excess >= 0);
            level = fixed_one - max(excess, 0);
        }
        JOIN(0x80116F48, 4);
        self->level_54() = level;
        return done();
    }
}

// One following call. The order matters: the byte +0x147 check may clear the smoothed value, and
// take_size_and_level then builds on it in the same call.
Answer follow() {
    constexpr Int byte_147{v1};

    SECTION(0x80116DB0) {
        JOIN(0x80116DB0, 4);
        // Only the state byte changes here. The rest of this call still runs as usual, and the
        // ended arm of run is taken on the next call.
        if (!followed->flag_181()) {
            BLOCK(0x80116DC0, 1);
            self->main_state() = FollowerState::ended;
        }
        JOIN(0x80116DC4, 7);
        // Each third call adds 32 to byte_29. As a u8 it runs 0, 32, up to 224 and wraps to 0, so
        // a full round takes 8 steps or 24 calls.
        if (++self->call_counter() == calls_per_step) {
            BLOCK(0x80116DE0, 5);
            self->call_counter() = 0;
            self->byte_29() += byte_29_step;
        }
        JOIN(0x80116DF4, 44);
        keep_with_main_actor();
        byte_147 = followed->byte_147();
        // A changed byte restarts the smoothing from 0, so the size drops back towards 5 and grows
        // again from there.
        if (self->last_147() != word(byte_147)) {
            BLOCK(0x80116EA4, 2);
            self->last_147() = byte_147;
            self->smoothed_value() = 0;
        }
        RUN(0x80116EAC, 0x80116F48, take_size_and_level());
        self->frame_flag() = followed->run_gate();
        return done();
    }
}

Answer run() {
    constexpr Frame frame{24, 16, ra};

    STORES(0x80116D44, 0x80116D88, 0x80116D8C, 0x80116D90, 0x80116D9C, 0x80116DA4, 0x80116DA8, 0x80116DAC, 0x80116DC0,
           0x80116DD0, 0x80116DE4, 0x80116DEC, 0x80116E00, 0x80116E0C, 0x80116E14, 0x80116E34, 0x80116E54, 0x80116E5C,
           0x80116E74, 0x80116E80, 0x80116E8C, 0x80116EA4, 0x80116EA8, 0x80116EEC, 0x80116F04, 0x80116F48, 0x80116F54);
    ROUTINE(0x80116D3C, 7) {
        frame.open();
        // Set before the dispatch because both set_up and follow read through it.
        followed = main_actor, a1 = 1;
        state = self->main_state();
        RUN(0x80116D58, 0x80116D80, section::pass_long_merged_tree_of_four(state));
        // The set-up state falls through to follow, so a new effect is placed and sized in its
        // first call. States of 4 and above match no arm and go straight to the return.
        SELECT(state)
        WHEN(Life::set_up, FollowerState::follow) {
            if (state == Life::set_up) {
                BLOCK(0x80116D88, 10);
                set_up();
            }
            RUN(0x80116DB0, 0x80116F48, follow());
        }
        WHEN(FollowerState::ended, FollowerState::ended_3) {
            // The position, size and frame flag are left alone in this state; the call is the only
            // work done.
            BLOCK(0x80116F58, 2);
            CALL(resident_8007A624(self), 0x80116F60);
        }
        BLOCK(0x80116F60, 4);
        return frame.ret();
    }
}

}  // namespace main_actor_follower

/// The parent-bound fade effect: it raises its level while its parent's state is below 2 and a 45-frame countdown runs,
/// then lowers it.
namespace fade_effect {

struct FadeEffect : EffectRecord {
    FIELD(u8, countdown, 0x05)
    FIELD(s16, y_half, 0x32)
    FIELD(u32, word_3C, 0x3C)  // an address in overlay data at set-up
};

/// Values of the fade effect's byte +4; 4 and above do nothing.
struct FadeState {
    enum : u8 { fade_in = 1, fade_out };
};

constexpr Address data_80144508 = 0x80144508;
constexpr int y_half_start = -20, countdown_start = 45, full_level = 256, faintest_level = 33;
constexpr int phase_step = 3, phase_period = 56, high_half_offset = 16, low_half_bit = 0x1000;

constexpr Ref<FadeEffect> self{a0};
constexpr Ref<Actor> parent{a1};

// The level starts at 0 and rises from the same call on, since run goes straight on to play_frame.
void set_up() {
    self->main_state() = FadeState::fade_in;
    self->countdown() = countdown_start;
    self->word_3C() = data_80144508;
    self->phase() = 0;
    self->level() = 0;
    self->y_half() = y_half_start;
}

// Moves the level an eighth of the remaining way and answers the new level. Towards 256 it goes 0,
// 32, 60, 84 and settles at 249, where the difference of 7 shifts to 0. Downwards the shift rounds
// away from zero, so each step takes off at least 1.
s32 ease_level_toward(s32 target) {
    const s32 level = self->level();
    return self->level() = level + ((target - level) >> 3);
}

void take_level() {
    // At level 0 k is 3, and at 249 it is (747 >> 5) + 3 = 26. The largest k is far below 0x1000,
    // so the OR in the next line cannot disturb it.
    const s32 level = self->level(), k = (3 * level >> 5) + 3;
    // The high half is k + 16 and the low half is k with bit 0x1000 set: k = 26 gives 0x002A101A.
    self->word_50() = (k + high_half_offset) << 16 | (k | low_half_bit);
    // Runs against the level: 1024 at level 0, down to 28 at 249.
    self->word_54() = (full_level - level) * 4;
}

Answer play_frame() {
    constexpr Int next_state{v0}, phase{v1};

    SECTION(0x8011720C) {
        JOIN(0x8011720C, 5);
        self->frame_flag() = true;
        // Relies on the state register, not the byte, so run must have refreshed it after set_up.
        // Anything but fade_in is treated as fading out.
        if (state == FadeState::fade_in) {
            BLOCK(0x80117220, 12);
            ease_level_toward(full_level);
            // A parent in state 2 or above skips the countdown, so the fade-out begins on the next
            // call however low the level still is.
            if (parent->main_state() < Life::state_2) {
                BLOCK(0x80117250, 6);
                // The test uses the value before the decrement. Starting at 45, the first 45 calls
                // stay in fade_in and the 46th finds 0 and moves on. By then the level has settled
                // at 249.
                if (self->countdown()-- != 0) goto level_and_phase;
                BLOCK(0x80117268, 2);
            }
            next_state = FadeState::fade_out;
        } else {
            BLOCK(0x80117270, 11);
            // Stays while the eased level is 33 or more. From 38 the step is -5 and gives 33,
            // which goes on; from 37 it gives 32, which finishes.
            if (ease_level_toward(0) >= faintest_level) goto level_and_phase;
            next_state = Life::finished;
        }
        BLOCK(0x8011729C, 1);
        // Shared by both state changes. Control then falls into the level and phase work, so the
        // drawing words are also brought up to date on the call that changes state.
        self->main_state() = next_state;
    level_and_phase:
        JOIN(0x801172A0, 23);
        take_level();
        // The remainder is kept on wrapping: 54 + 3 = 57 becomes 1. The stored phase stays within
        // 0 to 55, so the sum of at most 58 fits the u8.
        if ((phase = self->phase() += phase_step) >= phase_period) {
            BLOCK(0x801172FC, 2);
            self->phase() = phase - phase_period;
        }
        return done();
    }
}

Answer run() {
    constexpr Frame frame{24, 16, ra};

    STORES(0x8011719C, 0x801171E0, 0x801171E8, 0x801171F4, 0x801171FC, 0x80117200, 0x80117204, 0x80117210, 0x80117238,
           0x80117264, 0x80117284, 0x8011729C, 0x801172CC, 0x801172E0, 0x801172E8, 0x80117300);
    ROUTINE(0x80117198, 7) {
        frame.open();
        state = self->main_state();
        parent = self->parent();
        RUN(0x801171B4, 0x801171D8, section::pass_middle_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, FadeState::fade_in, FadeState::fade_out) {
            if (state == Life::set_up) {
                BLOCK(0x801171E0, 11);
                set_up();
                // Needed because set_up changed the byte while the register still holds the set-up
                // state. Without the reload play_frame would take its fade-out branch on the first
                // call and end the effect at once.
                state = self->main_state();
            }
            RUN(0x8011720C, 0x801172FC, play_frame());
        }
        WHEN(Life::finished) {
            BLOCK(0x80117304, 2);
            CALL(resident_8007A624(self), 0x8011730C);
        }
        BLOCK(0x8011730C, 4);
        return frame.ret();
    }
}

}  // namespace fade_effect

/// An effect that follows its parent: its size grows, pulses with resident_sin, and shrinks again.
namespace parent_follower {

// Built on EffectActor rather than EffectRecord, as it lays out the words from +0x50 in its own
// way.
struct ParentFollower : EffectActor {
    FIELD(u8, sub_state_05, 0x05)  // of state 1
    FIELD(u8, countdown, 0x06)
    FIELD(u32, word_34, 0x34)  // a copy of word_38
    FIELD(u32, word_38, 0x38)  // 0 at set-up; 0x80143CFC when found 0
    TABLE(u16, half_44, 0x44)  // the two u16 at 0x80143CF8 and 0x80143CFA, at set-up
    FIELD(u32, size, 0x50)
    FIELD(u32, pulse_angle, 0x54)
    FIELD(u32, word_58, 0x58)  // 4096 at set-up, halved as it grows, 512 more each shrinking call
};

/// Values of the follower's own byte +4.
struct ParentFollowerState {
    enum : u8 { grow_and_pulse = 1, shrink, ended };
};

// pulsing must directly follow growing, because the growing step moves on by incrementing the
// byte.
enum SubState { growing, pulsing };

constexpr Address data_80143CF8 = 0x80143CF8, data_80143CFC = 0x80143CFC;
constexpr int half_32_start = -40, countdown_start = 50, y_offset = 110, units_at_4096 = 40;
constexpr u32 growing_speed = 34, shrinking_speed = 102, shrunk_size = 128, pulse_speed = 409, word_58_step = 512;
constexpr s32 full_size = 1024, pulse_reach = 512;

constexpr Ref<ParentFollower> self{s0};
constexpr Ref<Halves98<Actor>> parent{s1};

/// The two u16 at 0x80143CF8 and 0x80143CFA are read among the stores into a0 and v1, and stored last.
void set_up() {
    // Only the address is set up here; the two reads come further down, between the stores.
    const Table<u16> data_halves{data_80143CF8};
    v0 = half_32_start;
    self->half_32() = v0;
    a0 = data_halves[0];
    // Zero makes link_data, which runs next in the same call, fill in the data address.
    self->word_38() = 0;
    v1 = data_halves[1];
    self->main_state() = ParentFollowerState::grow_and_pulse;
    self->countdown() = countdown_start;
    self->sub_state_05() = growing;
    self->size() = 0;
    self->word_58() = fixed_one;
    self->half_44()[0] = a0;
    self->half_44()[1] = v1;
}

Answer link_data() {
    SECTION(0x80117004) {
        JOIN(0x80117004, 4);
        // Copies word_38 into word_34 on each call in states 0 to 2. After set-up the copied word
        // is 0, so both get 0x80143CFC; later calls find it non-zero and only repeat the copy.
        if (!(self->word_34() = self->word_38())) {
            BLOCK(0x80117014, 4);
            self->word_38() = data_80143CFC;
            self->word_34() = data_80143CFC;
        }
        return done();
    }
}

// Sets the size for this call according to the sub-state. It does not end the state itself;
// keep_with_parent, run right after it, does that.
Answer grow_and_pulse() {
    constexpr Int size{v1}, sine{v0}, sub_state{v1};

    SECTION(0x80117034) {
        BLOCK(0x80117034, 4);
        sub_state = self->sub_state_05();
        PASS(0x80117044, 2, sub_state != growing);
        PASS(0x8011704C, 2, sub_state > pulsing);
        SELECT(sub_state)
        WHEN(growing) {
            BLOCK(0x80117054, 10);
            // From 0 the size gains 34 a call and passes 1024 on the 31st, at 1054. The first
            // pulsing call then sets the size afresh, so the overshoot is not carried on.
            size = self->size() += growing_speed;
            // Starting from 4096, the word is 1 after 12 halvings and 0 from the 13th on, well
            // before growth ends.
            self->word_58() >>= 1;
            if (word(size) >= full_size) {
                BLOCK(0x8011707C, 5);
                self->pulse_angle() = 0;
                ++self->sub_state_05();
            }
        }
        WHEN(pulsing) {
            BLOCK(0x80117090, 3);
            CALL(resident_sin(self->pulse_angle()), 0x8011709C, 7);
            // The size is computed from 1024 each time rather than accumulated. A sine of 4096
            // adds 512, and one of -4096 takes 512 off.
            self->size() = full_size + (sine * pulse_reach >> 12);
            self->pulse_angle() += pulse_speed;
        }
        return done();
    }
}

// Moves the effect with its parent, or switches to shrink once the parent reaches state 2 or the
// countdown is spent. On the switching call the position is left as it was.
Answer keep_with_parent() {
    SECTION(0x801170B8) {
        JOIN(0x801170B8, 5);
        if (parent->main_state() < Life::state_2) {
            BLOCK(0x801170CC, 6);
            // The old value is tested, so 50 calls follow the parent and the 51st switches. Growth
            // takes 31 of these calls, leaving 20 for pulsing.
            if (self->countdown()-- != 0) {
                BLOCK(0x801170F0, 21);
                self->y() = parent->y() - y_offset;
                // The offset is subtracted, which puts the effect behind the direction given by
                // the halves: a half of 4096 moves it 40 units back. The y uses a fixed offset and
                // not half_9E.
                self->x() = parent->x() - parent->scaled_half(half_98, units_at_4096);
                self->z() = parent->z() - parent->scaled_half(half_A4, units_at_4096);
                return done();
            }
            BLOCK(0x801170E4, 1);
        }
        JOIN(0x801170E8, 2);
        v0 = ParentFollowerState::shrink;  // readied on both ways here, and left
        self->main_state() = v0;
        return done();
    }
}

/// Answers whether the size is still above its floor (else the effect is ending).
Answer shrink() {
    constexpr Int size{v1};

    SECTION(0x80117144) {
        BLOCK(0x80117144, 7);
        self->word_58() += word_58_step;
        // Testing before subtracting keeps the size above zero, since the smallest size that
        // passes is 129 and leaves 27. From 1024, nine calls bring it to 106 and the tenth ends
        // the effect.
        if (word(size = self->size()) <= shrunk_size) {
            BLOCK(0x80117160, 2);
            self->main_state() = ParentFollowerState::ended;
            return done(false);
        }
        BLOCK(0x80117168, 2);
        self->size() = size - shrinking_speed;
        return done(true);
    }
}

Answer run() {
    constexpr Frame frame{32, 16, s0, ra, s1};

    STORES(0x80116F74, 0x80116F7C, 0x80116F80, 0x80116FC4, 0x80116FD4, 0x80116FE0, 0x80116FE8, 0x80116FF0, 0x80116FF4,
           0x80116FF8, 0x80116FFC, 0x80117000, 0x80117010, 0x8011701C, 0x80117020, 0x80117060, 0x80117078, 0x80117080,
           0x8011708C, 0x801170AC, 0x801170B4, 0x801170E0, 0x801170EC, 0x801170FC, 0x8011711C, 0x80117140, 0x80117150,
           0x80117164, 0x8011716C, 0x80117178);
    ROUTINE(0x80116F70, 10) {
        frame.open();
        self = a0;
        state = self->main_state();
        parent = self->parent();
        RUN(0x80116F98, 0x80116FBC, section::pass_middle_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, ParentFollowerState::grow_and_pulse, ParentFollowerState::shrink) {
            if (state == Life::set_up) {
                BLOCK(0x80116FC4, 16);
                set_up();
            }
            RUN(0x80117004, 0x80117014, link_data());
            JOIN(0x80117024, 4);
            // The reload picks up the state that set_up or an earlier call stored. With the stale
            // set-up value the branch would go to shrink, where the size of 0 would end the effect
            // at once.
            if ((state = self->main_state()) == ParentFollowerState::grow_and_pulse) {
                RUN(0x80117034, 0x8011709C, grow_and_pulse());
                RUN(0x801170B8, 0x801170F0, keep_with_parent());
            } else {
                // Shrinking does not call keep_with_parent, so the effect stays at its last place
                // while its size falls.
                RUN(0x80117144, 0x80117168, shrink());
                // When shrink answers false the frame flag is not refreshed for this call, and the
                // ended arm follows on the next one.
                if (!passed()) goto finish;
            }
            JOIN(0x80117170, 3);
            self->frame_flag() = parent->run_gate();
        }
        WHEN(ParentFollowerState::ended) {
            BLOCK(0x8011717C, 2);
            CALL(resident_8007A624(self), 0x80117184);
        }
    finish:
        BLOCK(0x80117184, 5);
        return frame.ret();
    }
}

}  // namespace parent_follower

}  // namespace

BODY(stage_a, func_80116D3C, main_actor_follower::run());
BODY(stage_a, func_80116F70, parent_follower::run());
BODY(stage_a, func_80117198, fade_effect::run());
