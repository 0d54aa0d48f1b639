// What closes the contact pass: the position limits, or the trigger checks on the record's trigger code (+0x6A).
#include "game/stage_objects.h"
#include "game/transform.h"
#include "overlays/stage-b/contacts/contacts.h"

namespace stage_b::contacts {
namespace {

// ---- the position limits ----

enum Mode { mode_0, mode_1 };  // of progress byte 0x800BF817; every other mode has only the floor limit

constexpr int lower_bound = 8512, upper_bound = 9556;  // the bounds of mode 0
constexpr int wall_below_y = -11820, wall_z = 13690;   // the wall of mode 1
constexpr int floor_limit_bit = 0x80;                  // in the contact flag, once the floor limit has acted

constexpr Ref<MainActor> record{s0};
constexpr Int lim{a1};  // the floor limit

bool reaches_floor() {
    lim = floor_value - record->half_62();
    return record->y() >= lim;
}

Answer apply_floor_limit() {
    SECTION(0) {
        BLOCK(0x00, 3);
        record->y() = lim;
        CALL(resident_80022C78(record), 0x0C, 4);
        record->contact() |= floor_limit_bit;
        return done();
    }
}

/// Mode 0: a coordinate of the scratchpad point (its +0xA) is held between two bounds.
Answer hold_point_coordinate() {
    constexpr Int coordinate{v1}, bits_66{v0};

    SECTION(0x8010AEE8) {
        BLOCK(0x8010AEE8, 7);
        coordinate = scratch_point->half_0A();
        if (coordinate <= lower_bound) {
            BLOCK(0x8010AF04, 3);
            coordinate = lower_bound;
        } else {
            BLOCK(0x8010AF10, 2);
            if (coordinate < upper_bound) return done();
            BLOCK(0x8010AF18, 1);
            coordinate = upper_bound;
        }
        JOIN(0x8010AF1C, 4);
        bits_66 = record_800E8008->byte_66();  // the main actor's byte +0x1EE, read before the bound is stored
        scratch_point->half_0A() = coordinate;
        record_800E8008->byte_66() = bits_66 | Byte66::bit_0;
        return done();
    }
}

Answer apply_position_limits() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int mode{v1};

    STORES(0x8010AEAC, 0x8010AEC0, 0x8010AF1C, 0x8010AF28, 0x8010AF6C, 0x8010AF7C, 0x8010AFC0, 0x8010B000, 0x8010B010);
    ROUTINE(0x8010AEA8, 11) {
        frame.open();
        record = a0;
        mode = progress_800BF817;
        if (mode == mode_0) {
            RUN(0x8010AEE8, 0x8010AF1C, hold_point_coordinate());
        } else IF (AT(0x8010AED4, 3, mode == mode_1)) {
            IF (AT(0x8010AF2C, 5, !byte_145_bit_0(record))) {
                IF (AT(0x8010AF40, 9, reaches_floor())) RUN(0x8010AF64, 0x8010AF70, apply_floor_limit());
                JOIN(0x8010AF80, 1);
            }
            JOIN(0x8010AF84, 4);
            IF (!object_gate_byte, AND(0x8010AF94, 5, record->y() < wall_below_y),
                AND(0x8010AFA8, 5, record->z() > wall_z)) {
                BLOCK(0x8010AFBC, 2);
                record->z() = wall_z;
            }
        } else {
            BLOCK(0x8010AEE0, 2);
            IF (AT(0x8010AFC4, 5, !byte_145_bit_0(record)), AND(0x8010AFD8, 8, reaches_floor()))
                RUN(0x8010AFF8, 0x8010B004, apply_floor_limit());
        }
        JOIN(0x8010B014, 4);
        return frame.ret();
    }
}

// ---- the trigger checks ----

constexpr int code_kind_mask = 0x0F00, kind_7 = 0x0700, code_flag = 0x8000;          // in the trigger code
constexpr int branch_7 = 7, selector_1_value = 0x408, other_selector_value = 0x402;  // 0x800BF871, 0x800BF83A
constexpr int new_state = 5, least_byte_2A = 39, last_test_status = 0x0060;

bool is_kind_7(s32 code) { return (code & code_kind_mask) == kind_7; }

/// Where 0x800BF871 is 7, a code of kind 7 sets the gate and the progress bytes.
Answer trigger_branch_7(Var<u16> code) {
    constexpr Int selector{s0};

    SECTION(0x8010B070) {
        BLOCK(0x8010B070, 10);
        object_gate_byte = object_gate_2;
        progress_800BF80F = 2;
        selector = code >> 12;
        progress_800BF839 = 3;
        CALL(resident_8005082C(0, 0, 0), 0x8010B098, 3);
        if (selector == 1) {
            BLOCK(0x8010B0A4, 3);
            progress_800BF83A = selector_1_value;
        } else {
            BLOCK(0x8010B0B0, 2);
            progress_800BF83A = other_selector_value;
        }
        return done();
    }
}

/// Elsewhere, a flagged code of kind 7 puts the record into a new state.
void enter_new_state(Ptr<MainActor> record_r) {
    record_r->flags() = ActorFlag::bit_0x01 | ActorFlag::flag_0x02;
    record_r->main_state() = Life::state_2;
    record_r->trigger_code() = 0;
    enter_state(record_r, new_state);
}

Answer check_triggers() {
    constexpr Frame frame{48, 32, s1, ra, s0};
    constexpr Ref<MainActor> record_r{a0};
    constexpr Var<u16> code{a0};

    STORES(0x8010B02C, 0x8010B034, 0x8010B038, 0x8010B074, 0x8010B078, 0x8010B094, 0x8010B0AC, 0x8010B0B4, 0x8010B0CC,
           0x8010B0E4, 0x8010B0EC, 0x8010B0F4, 0x8010B0F8, 0x8010B0FC, 0x8010B104, 0x8010B150);
    ROUTINE(0x8010B024, 10) {
        frame.open();
        s1 = progress_flags;
        if (progress_800BF80D) goto finish;
        IF (AT(0x8010B04C, 4, progress_800BF871 == branch_7)) {
            BLOCK(0x8010B05C, 5);
            code = record_r->trigger_code();
            if (is_kind_7(code)) RUN(0x8010B070, 0x8010B0B0, trigger_branch_7(code));
        } else IF (AT(0x8010B0B8, 5, record_r->trigger_code() & code_flag)) {
            BLOCK(0x8010B0CC, 6);
            progress_800BF81E = 0;
            if (!is_kind_7(record_r->trigger_code())) goto finish;
            BLOCK(0x8010B0E4, 9);
            enter_new_state(record_r);
        } else IF (AT(0x8010B108, 4, record_r->code_16A() != Code16A::code_6),
                   AND(0x8010B118, 5, record_r->status() & last_test_status), AND(0x8010B12C, 4, !record_r->byte_78()),
                   AND(0x8010B13C, 5, record_r->byte_2A() >= least_byte_2A)) {
            BLOCK(0x8010B150, 1);
            progress_800BF819 = 4;
        }
    finish:
        JOIN(0x8010B154, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010AEA8, contacts::apply_position_limits());
BODY(stage_b, func_8010B024, contacts::check_triggers());
