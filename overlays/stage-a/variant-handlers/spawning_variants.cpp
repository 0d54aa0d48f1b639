// The object handler with two spawning variants and their workers: variant 0 places its companion record, variant 1
// picks a sequence and a code from progress bytes.
#include "overlays/stage-a/variant-handlers/spawning_variants.h"

#include "game/stage-a/routines.h"

using namespace stage_a::variant_handlers;

namespace {

enum Variant { variant_0, variant_1 };
enum Phase { phase_0, phase_1, phase_2 };

constexpr Address table_80147434 = 0x80147434;  // goes to resident_80040D68 after the code byte +0x7A is written
constexpr int variant_1_heading = 680;

constexpr Routine spawning_variant_worker_0{0x80139E58}, spawning_variant_worker_1{0x8013A208};
constexpr Routine spawn_variant_11{0x801291BC};

// ---- variant 0 ----

constexpr Address table_8014744C = 0x8014744C, table_801474AC = 0x801474AC;
constexpr int code_1 = 1, value_14 = 14;
constexpr FixedPoint fall_point{13349, -5630, 4147};

constexpr Ref<SpawningObject> object{s1};
constexpr Ref<Actor> companion{s2};  // 0 if its spawn failed; the placement then writes nothing

void place_main_actor() {
    constexpr u8 main_state_4 = 4, state_24 = 24;
    constexpr s16 main_actor_y = -5772;
    place(main_actor, {13637, main_actor_y, 4160});
    main_actor->byte_2A() = 33;
    main_actor->main_state() = main_state_4;
    main_actor->state() = state_24;
    main_actor->sub_state() = 4;
}

void shift_companion(Cell<s16> coordinate, s32 distance) {
    if (companion) coordinate += distance;
}

void place_in_mode_0() {
    if (!companion) return;
    companion->x() = object->x();
    companion->y() = object->y() + 300;
    companion->z() = object->z();
}

void place_between() {
    if (!companion) return;
    companion->x() = (object->record_p()->word_2C() + object->record_q()->word_2C()) / 2;
    companion->y() = (object->record_p()->word_30() + object->record_q()->word_30()) / 2;
    companion->z() = (object->record_p()->word_34() + object->record_q()->word_34()) / 2;
    companion->heading() = (object->heading() - quarter_turn) & angle_mask;
}

/// Answers whether the companion's new y (its y plus 16) is -5630 or more. A missing companion answers at once, so
/// that the mode ends.
bool fall_step_of_companion() {
    constexpr int fall_step = 16;
    if (!companion) return true;
    companion->x() = fall_point.x;
    const s16 y = companion->y();
    companion->z() = fall_point.z;
    return (companion->y() = y + fall_step) >= fall_point.y;
}

Answer place_companion() {
    constexpr int factor_40 = 40;
    constexpr Int cosine{v0}, sine{v0}, random{v0};

    SECTION(0x8013A008) {
        BLOCK(0x8013A008, 9);
        SELECT(object->placement_mode())
        WHEN(PlacementMode::mode_0) {
            BLOCK(0x8013A040, 10);
            place_in_mode_0();
        }
        WHEN(PlacementMode::between) {
            BLOCK(0x8013A068, 38);
            place_between();
            CALL(resident_cos(object->heading()), 0x8013A100, 10);
            shift_companion(companion->x(), cosine * factor_40 >> 12);
            CALL(resident_sin(object->heading()), 0x8013A128, 9);
            shift_companion(companion->z(), -sine * factor_40 >> 12);
            CALL(resident_rand(), 0x8013A14C, 6);
            shift_companion(companion->x(), jitter(random, 7));
            CALL(resident_rand(), 0x8013A164, 6);
            shift_companion(companion->y(), jitter(random, 15));
            CALL(resident_rand(), 0x8013A17C, 6);
            shift_companion(companion->z(), jitter(random, 7));
        }
        WHEN(PlacementMode::fall) {
            BLOCK(0x8013A194, 11);
            if (!fall_step_of_companion()) return done();
            BLOCK(0x8013A1C0, 3);
            CALL(resident_80074590(value_14, -16, 0), 0x8013A1CC, 7);
            progress_800BFA42 = ProgressCode::code_83;
            if (companion) {
                companion->y() = fall_point.y;
            } else {
                skip_stores(1);
            }
            object->placement_mode() = PlacementMode::mode_3;
        }
        return done();
    }
}

Answer variant_0_trigger() {
    SECTION(0x80139E90) {
        BLOCK(0x80139E90, 2);
        CALL(resident_8007778C(object), 0x80139E98, 5);
        if (progress_800BFA42 == ProgressCode::code_80) {
            BLOCK(0x80139EAC, 21);
            progress_800BF841 = false;
            place_main_actor();
            CALL(resident_80040D68(object, table_801474AC), 0x80139F00, 6);
            set_wait_byte_2(object);
            enter_phases(object, phase_2);
            return done();
        }
        // The sub-state is read before the wait byte is written.
        BLOCK(0x80139F18, 4);
        if (object->trigger_byte() != trigger_value) return done();
        BLOCK(0x80139F28, 2);
        CALL(resident_80042354(1, 2), 0x80139F30, 4);
        CALL(resident_80040D68(object, resident_800A3D70), 0x80139F40, 7);
        {
            const u8 sub_state = object->worker_sub_state();
            set_wait_byte_2(object);
            object->worker_phase() = phase_0;
            object->worker_sub_state() = sub_state + 1;
        }
        return done();
    }
}

Address choose_variant_0_table() {
    return progress_800BF8E1 ? with_code(object, table_80147434, code_1) : table_8014744C;
}

Answer run_variant_0_phase() {
    SECTION(0x80139F7C) {
        BLOCK(0x80139F7C, 8);
        SELECT(object->worker_phase())
        WHEN(phase_0) {
            BLOCK(0x80139FB4, 10);
            CALL(resident_80040D68(object, choose_variant_0_table()), 0x80139FE4, 6);
            {
                const u8 phase = object->worker_phase();
                set_wait_byte_2(object);
                object->worker_phase() = phase + 1;
            }
        }
        WHEN(phase_1) {
            BLOCK(0x80139FFC, 2);
            object->worker_sub_state() = WorkerSubState::trigger;
        }
        WHEN(phase_2) {
            BLOCK(0x8013A004, 1);
            object->main_state() = Life::resident_step;
        }
        return done();
    }
}

Answer spawning_variant_worker_0_body() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Int sub_state{s0};  // +5 as read at entry

    STORES(0x80139E5C, 0x80139E64, 0x80139E68, 0x80139E6C, 0x80139EBC, 0x80139ECC, 0x80139ED4, 0x80139EDC, 0x80139EE8,
           0x80139EF0, 0x80139EF4, 0x80139EFC, 0x80139F04, 0x80139F08, 0x80139F14, 0x80139F48, 0x80139F4C, 0x80139F58,
           0x80139F60, 0x80139FD0, 0x80139FEC, 0x80139FF8, 0x8013A000, 0x8013A004, 0x8013A048, 0x8013A058, 0x8013A064,
           0x8013A08C, 0x8013A0B4, 0x8013A0DC, 0x8013A0F0, 0x8013A118, 0x8013A148, 0x8013A160, 0x8013A178, 0x8013A190,
           0x8013A194, 0x8013A1A0, 0x8013A1A8, 0x8013A1D4, 0x8013A1DC, 0x8013A1E4);
    ROUTINE(0x80139E58, 12) {
        frame.open();
        object = a0;
        sub_state = object->worker_sub_state();
        companion = object->companion();
        SELECT(sub_state)
        WHEN(WorkerSubState::trigger) RUN(0x80139E90, 0x80139F40, variant_0_trigger());
        WHEN(WorkerSubState::phases) {
            RUN(0x80139F5C, 0x80139F6C, call_80041098_setting_run_gate(object));
            if (passed()) RUN(0x80139F7C, 0x8013A004, run_variant_0_phase());
        }
        RUN(0x8013A008, 0x8013A1CC, place_companion());
        JOIN(0x8013A1E8, 2);
        CALL(resident_8004190C(object), 0x8013A1F0, 6);
        return frame.ret();
    }
}

// ---- variant 1 ----

/// The code of variant 1's phase 0 once bit 0 of progress_800BFA44 is set, by the first of three progress bytes that is
/// not 0xFF.
Address choose_code(Ptr<Actor> self) {
    constexpr int first_code = 8;

    if (progress_800BF8F4 != progress_255) return with_code(self, table_80147434, first_code);
    if (progress_800BF91F != progress_255) return with_code(self, table_80147434, first_code + 1);
    if (progress_800BF8E4 != progress_255) return with_code(self, table_80147434, first_code + 2);
    return with_code(self, table_80147434, first_code + 3);
}

Answer run_variant_1_phase(Ref<Actor> self) {
    constexpr Address table_801475E4 = 0x801475E4;
    constexpr int bit_0 = 1;
    constexpr Int answer{v0}, progress{v0}, table{a1};

    SECTION(0x8013A2AC) {
        BLOCK(0x8013A2AC, 6);
        SELECT(self->worker_phase())
        WHEN(phase_0) {
            BLOCK(0x8013A2CC, 11);
            progress = progress_800BFA44;
            if (!(progress & bit_0)) {
                progress_800BFA44 = progress | bit_0;
                table = table_801475E4;
            } else {
                BLOCK(0x8013A2F8, 22);
                table = choose_code(self);
            }
            CALL(resident_80040D68(self, table), 0x8013A350, 5);
            self->worker_phase() = phase_1;
            set_wait_byte_2(self);
        }
        WHEN(phase_1) {
            BLOCK(0x8013A364, 3);
            CALL(call_80041438(self, variant_1_heading), 0x8013A370, 3);
            if (answer) self->worker_sub_state() = WorkerSubState::trigger;
        }
        return done();
    }
}

Answer spawning_variant_worker_1_body() {
    constexpr Frame worker_frame{32, 16, s1, ra, s0};  // the shared frame, saved in another order
    constexpr Ref<Actor> self{s1};
    constexpr Int sub_state{s0};  // +5 as read at entry

    STORES(0x8013A20C, 0x8013A214, 0x8013A218, 0x8013A278, 0x8013A280, 0x8013A288, 0x8013A290, 0x8013A2E8, 0x8013A338,
           0x8013A354, 0x8013A360, 0x8013A378);
    ROUTINE(0x8013A208, 11) {
        worker_frame.open();
        self = a0;
        SELECT(sub_state = self->worker_sub_state())
        WHEN(WorkerSubState::trigger) {
            RUN(0x8013A23C, 0x8013A274, start_on_trigger_if_tested(self, resident_800A3D70));
            if (passed()) enter_phases(self);
        }
        WHEN(WorkerSubState::phases) {
            RUN(0x8013A28C, 0x8013A29C, call_80041098_setting_run_gate(self));
            if (passed()) RUN(0x8013A2AC, 0x8013A370, run_variant_1_phase(self));
        }
        BLOCK(0x8013A37C, 2);
        CALL(resident_8004190C(self), 0x8013A384, 5);
        return worker_frame.ret();
    }
}

// ---- both ----

Answer set_up(Ref<Actor> self) {
    constexpr Ref<Actor> spawned{v0};
    constexpr Int variant{v1};  // read before the stores of set_kind_active_and_set_up_values

    SECTION(0x8013A3F0) {
        s1 = resource_ptr_table;
        RUN(0x8013A3F0, 0x8013A410, try_set_up(self, set_up_80141524));
        if (!passed()) return done();
        BLOCK(0x8013A418, 3);
        CALL(resident_80051B04(self->words_C0(0), value_30, 15), 0x8013A424, 4);
        CALL(resident_80051B04(self->words_C0(8), value_30, 16), 0x8013A434, 8);
        CALL(load_state_tables(self), 0x8013A454, 5);
        CALL(set_7B_and_call_80041718(self, 0), 0x8013A468, 16);
        variant = self->variant();
        set_kind_active_and_set_up_values(self, 342);
        SELECT(variant)
        WHEN(variant_0) {
            BLOCK(0x8013A4B0, 5);
            self->heading() = quarter_turn;
            CALL(spawn_from_table_entry(self, 0), 0x8013A4C4, 2);
            self->companion() = spawned;
        }
        WHEN(variant_1) {
            BLOCK(0x8013A4CC, 2);
            CALL(spawn_variant_11(self), 0x8013A4D4, 6);
            {
                const u8 flags_0B_value = self->flags_0B();
                self->heading() = variant_1_heading;
                self->flags_0B() = (flags_0B_value & flags_0B_kept_bits) | flags_0B_top_bit;
            }
        }
        JOIN(0x8013A4EC, 5);
        start_running(self);
        return done();
    }
}

Answer behaviour() {
    constexpr Frame handler_frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<Actor> self{s0};
    constexpr Int main_state{v1}, variant{v1};

    STORES(0x8013A39C, 0x8013A3A4, 0x8013A3A8, 0x8013A3AC, 0x8013A450, 0x8013A464, 0x8013A470, 0x8013A478, 0x8013A480,
           0x8013A488, 0x8013A490, 0x8013A494, 0x8013A49C, 0x8013A4C0, 0x8013A4C8, 0x8013A4DC, 0x8013A4E8, 0x8013A4F0,
           0x8013A4FC, 0x8013A554);
    ROUTINE(0x8013A398, 10) {
        handler_frame.open();
        self = a0;
        s2 = 1;
        main_state = self->main_state();
        RUN(0x8013A3C0, 0x8013A3E8, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x8013A3F0, 0x8013A4EC, set_up(self));
        WHEN(Life::running) {
            BLOCK(0x8013A500, 6);
            variant = self->variant();
            RUN(0x8013A520, 0x8013A548, work_as(self, variant, spawning_variant_worker_0, spawning_variant_worker_1));
            BLOCK(0x8013A550, 2);
            self->trigger_byte() = 0;
        }
        WHEN(Life::resident_step) {
            BLOCK(0x8013A558, 2);
            CALL(resident_8007A624(self), 0x8013A560);
        }
        BLOCK(0x8013A560, 6);
        return handler_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80139E58, spawning_variant_worker_0_body());
BODY(stage_a, func_8013A208, spawning_variant_worker_1_body());
BODY(stage_a, func_8013A398, behaviour());
