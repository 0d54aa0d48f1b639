// The effect trigger controller: its record R watches a second record O and triggers effects around R or at O, by the
// two trigger tests in mode A (bit 0x10 of progress_800BFE56 set) and mode B, and in mode B also by an emitter of
// effect 1291.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/stage-b/routines.h"

namespace {

/// R, the record that runs the controller.
struct Controller : Actor {
    FIELD(u8, slow_flag, 0x06)  // in mode A; in mode B the sub-state is that of the emitter
    FIELD(u8, emitter_delay, 0x07)
    FIELD(u16, hold, 0x0E)  // the hold countdown
    FIELD(u8, cooldown, 0x2B)
};

enum ContactKind { kind_0, kind_1, kind_2, kind_3, kind_5 = 5, kind_6 };
enum Effect { effect_8 = 8, effect_1291 = 1291, effect_1299 = 1299, effect_1300 = 1300, effect_1301 = 1301 };
/// Block K of O: its bytes from +0x18 go to resident_800844C0, and the low halves of its words +0x2C, +0x30 and +0x34
/// are the base of the emitter's position.
struct Block : Record {
    NESTED(Record, bytes_18, 0x18)
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    FIELD(s16, z, 0x34)
};

/// O, the second record that R watches.
struct WatchedRecord : Actor {
    FIELD(u8, byte_61, 0x61)     // nonzero forbids the rare spawn
    FIELD(s16, height_62, 0x62)  // added to its y at the rare spawn's point
    FIELD(u16, half_6A, 0x6A)    // bits 8 to 11 the contact kind
    FIELD(Ptr<Block>, block_k, 0xC4)
    FIELD(u8, byte_145, 0x145)  // a flag
    FIELD(u8, byte_16A, 0x16A)  // kind 0 in mode B needs the value 10
};

/// The answer of `mode_a_trigger_test`, and so the controller's state in mode A.
enum TestResult { nothing_due, placed_8, placed_pair, placed_1301, less_than_21_above };

constexpr int mode_a_bit = 0x10;  // in progress_800BFE56
constexpr int least_height_above_level = 21, effect_1299_y_offset = 40;

constexpr Routine mode_a_trigger_test{0x80115708}, mode_b_trigger_test{0x80115978};

constexpr LocalRecord<Position> position_vector{16};

s32 contact_kind_of(Ptr<WatchedRecord> watched) { return watched->half_6A() >> 8 & 0xF; }
/// Reads O's y, then its +0x84, then the level at 0x1F8001A4.
s32 height_above_level(Ptr<WatchedRecord> watched) {
    const s32 y = watched->y(), half_84 = watched->half_84();
    return y + half_84 - scratchpad_level;
}

/// The height is read where it is stored, after the x.
void set_position_vector(Ptr<Actor> record, Cell<s16> y) {
    position_vector->x() = record->x();
    position_vector->y() = y;
    position_vector->z() = record->z();
}

/// The same, where the routine stores the height first.
void set_position_vector_height_first(Ptr<Actor> record, s32 y) {
    position_vector->y() = y;
    position_vector->x() = record->x();
    position_vector->z() = record->z();
}

Call place_effect_8() { return resident_8003116C(effect_8, word(position_vector), -80); }
Call place_effect_1299() { return resident_8003116C(effect_1299, word(position_vector), -50); }
Call make_rare_spawn() { return spawn_item_actor(position_vector, 2, 0); }

// ---- mode A ----

/// Blocks 7, 4, `count`: RUN(first, first + 0x2C, ...).
Answer emit_effect_pair(int count) {
    constexpr int second_effect_y_step = 80, value_7 = 7;

    SECTION(0) {
        CALL(resident_800312D4(effect_1301, position_vector, -10), 0x00, 7);
        position_vector->y() += second_effect_y_step;
        CALL(resident_800312D4(effect_1300, position_vector, -10), 0x1C, 4);
        CALL(resident_80074590(value_7, 0, 0), 0x2C, count);
        return done();
    }
}

Answer effect_pair() {
    constexpr Frame frame{40, 32, ra};
    constexpr Ref<Actor> self{a0};

    ROUTINE(0x801162E8, 14) {
        frame.open();
        set_position_vector(self, scratchpad_level);
        RUN(0x80116320, 0x8011634C, emit_effect_pair(4));
        return frame.ret();
    }
}

namespace mode_a {

constexpr Ref<WatchedRecord> watched{s0};  // O, the record R watches
constexpr Ref<Controller> self{s1};
constexpr Int result{v0}, speed{v0};

/// The rare spawn, on contact kinds 0 and 3. The verdict only picks the block that the routine ends by.
Answer rare_spawn() {
    constexpr int bits_12_to_15 = 0xF000, least_speed = 3089, random_mask = 0xF0, cooldown = 180;
    constexpr Int half_6A{v1};

    SECTION(0x80115768) {
        BLOCK(0x80115768, 5);
        if ((half_6A = watched->half_6A()) & bits_12_to_15) return done(false);
        BLOCK(0x8011577C, 2);
        if (half_6A == 0) return done(true);
        IF (AT(0x80115784, 4, object_gate_byte), OR(0x80115794, 4, self->cooldown())) return done(false);
        BLOCK(0x801157A4, 4);
        speed = watched->speed();
        PASS(0x801157B4, 1, speed < 0);
        JOIN(0x801157B8, 3);
        if (abs(speed) < least_speed) return done(false);
        BLOCK(0x801157C4, 2);
        CALL(resident_rand(), 0x801157CC, 3);
        IF (v0 & random_mask, OR(0x801157D8, 4, watched->byte_61())) return done(false);
        BLOCK(0x801157E8, 12);
        {  // the position_vector's x is taken before the height
            position_vector->x() = watched->x();
            const s32 y = watched->y(), height = watched->height_62();
            position_vector->y() = y + height;
            position_vector->z() = watched->z();
        }
        CALL(make_rare_spawn(), 0x80115818, 3);
        self->cooldown() = cooldown;
        return done(true);
    }
}

Answer kind_2_effects() {
    constexpr int fastest_without_effect_8 = 4096;

    SECTION(0x801158AC) {
        BLOCK(0x801158AC, 3);
        CALL(resident_800489E4(self, self->y()), 0x801158B8, 2);
        s2 = scratchpad;
        if (!v0) return done(nothing_due);
        BLOCK(0x801158C0, 9);
        if (height_above_level(watched) < least_height_above_level) return done(less_than_21_above);
        BLOCK(0x801158E4, 9);
        set_position_vector_height_first(self, scratchpad_level);
        CALL(resident_800312D4(effect_1301, position_vector, -10), 0x80115908, 4);
        speed = watched->speed();
        PASS(0x80115918, 1, speed < 0);
        JOIN(0x8011591C, 5);
        a0 = effect_8;  // readied in the test's delay slot, and left when the effect is not placed
        if (s16(abs(speed)) > fastest_without_effect_8) {
            BLOCK(0x80115930, 9);
            set_position_vector(self, scratchpad_level);
            CALL(place_effect_8(), 0x80115954);
        }
        BLOCK(0x80115954, 2);
        return done(placed_1301);
    }
}

Answer trigger_test() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr Int contact_kind{v1};

    ROUTINE(0x80115708, 13) {
        frame.open();
        self = a0, watched = a1;
        contact_kind = contact_kind_of(watched);
        RUN(0x8011573C, 0x80115760, section::pass_wide_tree_of_three(contact_kind));
        result = nothing_due;
        SELECT(contact_kind)
        WHEN(kind_0, kind_3) {
            RUN(0x80115768, 0x80115818, rare_spawn());
            PASS(0x8011595C, 1, passed());
            result = nothing_due;
        }
        WHEN(kind_1) {
            BLOCK(0x80115824, 12);
            set_position_vector(self, scratch_effect_height);
            if (watched->byte_145()) {
                BLOCK(0x80115854, 3);
                RUN(0x80115860, 0x8011588C, emit_effect_pair(2));
                result = placed_pair;
            } else {
                BLOCK(0x80115894, 4);
                CALL(place_effect_8(), 0x801158A4, 2);
                result = placed_8;
            }
        }
        WHEN(kind_2) {
            RUN(0x801158AC, 0x80115954, kind_2_effects());
            result = verdict();
        }
        JOIN(0x80115960, 6);
        return frame.ret();
    }
}

}  // namespace mode_a

// ---- mode B ----

namespace mode_b {

constexpr Ref<Controller> self{s0};
constexpr Ref<WatchedRecord> watched{s1};  // O, as in mode A

/// Answers whether it has placed effect 1299, which needs O at least 21 above the level. The rare spawn follows when
/// rand AND 7, O +0x61 and object_gate_byte are all 0.
Answer kind_5_effect() {
    SECTION(0x80115A00) {
        BLOCK(0x80115A00, 3);
        CALL(resident_800489E4(self, self->y()), 0x80115A0C, 2);
        IF (!v0, OR(0x80115A14, 9, height_above_level(watched) < least_height_above_level)) return done(false);
        BLOCK(0x80115A38, 10);
        set_position_vector_height_first(self, scratchpad_level - effect_1299_y_offset);
        CALL(place_effect_1299(), 0x80115A60, 2);
        CALL(resident_rand(), 0x80115A68, 3);
        IF ((v0 & 7) == 0, AND(0x80115A74, 4, !watched->byte_61()), AND(0x80115A84, 5, !object_gate_byte)) {
            BLOCK(0x80115A98, 4);
            CALL(make_rare_spawn(), 0x80115AA8, 2);
        }
        return done(true);
    }
}

/// Answers whether it has placed effect 1299.
Answer trigger_test() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr int needed_16A = 10;
    constexpr Int contact_kind{v1}, y{v0}, placed{v0};

    ROUTINE(0x80115978, 12) {
        frame.open();
        self = a0, watched = a1;
        contact_kind = contact_kind_of(watched);
        PASS(0x801159A8, 3, contact_kind != kind_5);
        PASS(0x801159B4, 2, contact_kind < kind_5);
        PASS(0x801159BC, 2, contact_kind < kind_5 && contact_kind != kind_0);
        PASS(0x801159C4, 2, contact_kind > kind_5);
        if (contact_kind > kind_5)
            a0 = effect_1299;  // the delay slot of the kind 6 test, so the higher kinds return with it
        PASS(0x801159CC, 2, contact_kind > kind_6);
        placed = false;
        SELECT(contact_kind)
        WHEN(kind_0) {
            BLOCK(0x801159D4, 4);
            a0 = effect_1299;  // readied for the effect, and left when it is not placed
            if (watched->byte_16A() == needed_16A) {
                BLOCK(0x801159E4, 7);
                position_vector->x() = self->x();  // the position_vector's x before the height
                y = self->y() + effect_1299_y_offset;
                goto place_effect;
            }
            BLOCK(0x80115AE4, 1);
            placed = false;
        }
        WHEN(kind_5) {
            RUN(0x80115A00, 0x80115AA8, kind_5_effect());
            placed = passed();
        }
        WHEN(kind_6) {
            BLOCK(0x80115AB0, 6);
            y = scratch_effect_height - effect_1299_y_offset;
            position_vector->x() = self->x();
        place_effect:
            JOIN(0x80115AC8, 5);
            position_vector->y() = y;
            position_vector->z() = self->z();
            CALL(place_effect_1299(), 0x80115ADC, 2);
            placed = true;
        }
        JOIN(0x80115AE8, 5);
        return frame.ret();
    }
}

}  // namespace mode_b

// ---- the emitter ----

constexpr int slow_speed = 2048, speed_clamp = 14336, speed_step_shift = 11;
constexpr Table<u8> mode_b_holds{0x80140370}, mode_a_holds{0x80140378};  // by speed

constexpr Ref<Controller> self{s2};
constexpr Ref<WatchedRecord> watched{s3};  // O, as in the trigger tests
constexpr Int abs_speed{s1};               // |speed|, whole; its tests and its index take the low half

/// A section that answers true has left this for the routine to store at +0x06: the slow flag in mode A, the
/// emitter's sub-state in mode B.
constexpr Int byte_06_value{v0};

Answer start_hold() {
    constexpr int pair_hold = 10;
    constexpr Int result{v1}, speed{v0};

    SECTION(0x80115B7C) {
        CALL(mode_a_trigger_test(self, watched), 0x80115B7C, 3);
        result = v0;
        if (result == nothing_due) return done(false);
        BLOCK(0x80115B88, 2);
        self->state() = result;
        if (result == placed_pair) {
            BLOCK(0x80115B90, 3);
            self->hold() = pair_hold;
            return done(false);
        }
        BLOCK(0x80115B9C, 4);
        speed = watched->speed();
        PASS(0x80115BAC, 1, speed < 0);
        JOIN(0x80115BB0, 6);
        abs_speed = abs(speed);
        if (s16(abs_speed) > speed_clamp) {
            BLOCK(0x80115BC8, 1);
            abs_speed = speed_clamp;
        }
        JOIN(0x80115BCC, 9);
        self->hold() = mode_a_holds[s16(abs_speed) >> speed_step_shift];
        if (s16(abs_speed) > slow_speed) {
            BLOCK(0x80115BF0, 2);
            self->slow_flag() = false;
            return done(false);
        }
        BLOCK(0x80115BF8, 2);
        byte_06_value = true;  // slow_flag
        return done(true);
    }
}

Answer mode_a_states() {
    constexpr Table<u32> state_table{0x80109CD4};
    constexpr int last_dispatched_state = 4, cleared = 0;
    constexpr Int state{v1}, speed{v0}, cooldown{v0};

    SECTION(0x80115B2C) {
        BLOCK(0x80115B2C, 4);
        if ((cooldown = self->cooldown())) {
            BLOCK(0x80115B3C, 1);
            self->cooldown() = cooldown - 1;  // as it was read
        }
        JOIN(0x80115B40, 5);
        if ((state = self->state()) > last_dispatched_state) return done(false);
        BLOCK(0x80115B54, 7);
        JUMP(state_table[state], v0)
        CASE(0x80115B70, 3) {
            RUN(0x80115B7C, 0x80115BF8, start_hold());
            return done(passed());
        }
        CASE(0x80115C00, 7) {  // with the slow flag, the hold ends early on a speed of 2049 or more or +0x145
            if (--self->hold() == 0) goto end_hold;
            BLOCK(0x80115C1C, 4);
            if (!self->slow_flag()) return done(false);
            BLOCK(0x80115C2C, 4);
            speed = watched->speed();
            PASS(0x80115C3C, 1, speed < 0);
            JOIN(0x80115C40, 3);
            if (abs(speed) > slow_speed) goto end_hold;
            BLOCK(0x80115C4C, 4);
            if (watched->byte_145()) {
                BLOCK(0x80115C5C, 2);
                self->state() = cleared;
            }
        }
        CASE(0x80115C64, 7) {
            if (--self->hold() == 0) goto end_hold;
        }
        ALSO(0x80115C80);
        END_JUMP_WITH_WORD
        return done(false);
    end_hold:
        BLOCK(0x80115C80, 2);
        self->state() = cleared;
        return done(false);
    }
}

Answer mode_b_states() {
    enum State { idle, holding };
    constexpr Int state{v1}, speed{s0};

    SECTION(0x80115C88) {
        BLOCK(0x80115C88, 4);
        state = self->state();
        PASS(0x80115C98, 2, state != idle);
        PASS(0x80115CA0, 2, state > holding);
        if (state == idle) {
            BLOCK(0x80115CA8, 4);
            if ((speed = watched->speed()) < 0) {
                BLOCK(0x80115CB8, 1);
                speed = -speed;
            }
            JOIN(0x80115CBC, 4);
            abs_speed = speed;
            IF (!watched->byte_145(), AND(0x80115CCC, 5, s16(abs_speed) < slow_speed)) return done();
            BLOCK(0x80115CE0, 3);
            CALL(mode_b_trigger_test(self, watched), 0x80115CEC, 2);
            if (!v0) return done();
            BLOCK(0x80115CF4, 6);
            self->state() = holding;
            if (s16(abs_speed) > speed_clamp) {
                BLOCK(0x80115D0C, 1);
                abs_speed = speed_clamp;
            }
            JOIN(0x80115D10, 7);
            self->hold() = mode_b_holds[s16(abs_speed) >> speed_step_shift];
        } else IF (state == holding, AND(0x80115D2C, 7, --self->hold() == 0)) {
            BLOCK(0x80115D48, 1);
            self->state() = idle;
        }
        return done();
    }
}

Answer emit_effect_1291() {
    constexpr int shortest_delay = 30;

    SECTION(0x80115DC4) {
        BLOCK(0x80115DC4, 13);
        s1 = scratchpad, s0 = scratch_results;
        scratch_1F8000C0->x() = 70;
        scratch_1F8000C0->y() = -20;
        scratch_1F8000C0->z() = 0;
        CALL(resident_800844C0(watched->block_k()->bytes_18(), scratch_1F8000C0, scratch_results), 0x80115DF8, 19);
        {  // each axis reads block K, then the result at 0x1F8000C8
            s32 from = watched->block_k()->x(), offset = scratch_results->x();
            position_vector->x() = from + offset;
            from = watched->block_k()->y(), offset = scratch_results->y();
            position_vector->y() = from + offset;
            from = watched->block_k()->z(), offset = scratch_results->z();
            position_vector->z() = from + offset;
        }
        CALL(resident_8003116C(effect_1291, word(position_vector), -20), 0x80115E44, 2);
        CALL(resident_rand(), 0x80115E4C, 7);
        {
            const u8 sub_state = self->sub_state();  // read before the delay is stored
            self->emitter_delay() = shortest_delay + (v0 & 31);
            self->sub_state() = sub_state + 1;
        }
        return done();
    }
}

/// The emitter of effect 1291, which fires while O's state is 0 with a sub-state below 3, or 1.
Answer run_emitter() {
    enum EmitterSubState { starting, armed, waiting };
    enum WatchedState { state_0, state_1 };
    constexpr int sub_state_limit = 3;
    constexpr Int emitter_sub_state{v1}, watched_state{v1};

    SECTION(0x80115D4C) {
        JOIN(0x80115D4C, 4);
        emitter_sub_state = self->sub_state();
        RUN(0x80115D5C, 0x80115D80, section::pass_tree_of_three(emitter_sub_state));
        SELECT(emitter_sub_state)
        WHEN(starting) {
            BLOCK(0x80115D88, 4);
            self->emitter_delay() = 0;
            byte_06_value = armed;
            return done(true);
        }
        WHEN(armed) {
            BLOCK(0x80115D98, 4);
            watched_state = watched->state();
            IF (watched_state == state_0, AND(0x80115DA8, 5, watched->sub_state() < sub_state_limit),
                OR(0x80115DBC, 2, watched_state == state_1))
                RUN(0x80115DC4, 0x80115E4C, emit_effect_1291());
        }
        WHEN(waiting) {
            BLOCK(0x80115E68, 7);
            if (--self->emitter_delay() == 0) {
                BLOCK(0x80115E84, 3);
                byte_06_value = self->sub_state() - 1;
                return done(true);
            }
        }
        return done(false);
    }
}

Answer effect_trigger_controller() {
    constexpr Frame frame{56, 32, s2, s3, ra, s1, s0};

    STORES(0x80115B3C, 0x80115B8C, 0x80115B98, 0x80115BEC, 0x80115BF4, 0x80115C60, 0x80115C84, 0x80115D28, 0x80115D48,
           0x80115E58, 0x80115E64, 0x80115E74, 0x80115E90);
    ROUTINE(0x80115AFC, 12) {
        v0 = progress_800BFE56;
        frame.open();
        self = a0, watched = a1;
        if (v0 & mode_a_bit) {
            RUN(0x80115B2C, 0x80115C80, mode_a_states());
        } else {
            RUN(0x80115C88, 0x80115D48, mode_b_states());
            RUN(0x80115D4C, 0x80115E84, run_emitter());
        }
        if (passed()) {
            JOIN(0x80115E90, 1);
            self->byte_06() = byte_06_value;  // the slow flag or the emitter's sub-state
        }
        JOIN(0x80115E94, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80115708, mode_a::trigger_test());
BODY(stage_b, func_80115978, mode_b::trigger_test());
BODY(stage_b, func_80115AFC, effect_trigger_controller());
BODY(stage_b, func_801162E8, effect_pair());
