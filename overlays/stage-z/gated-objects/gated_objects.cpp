// Objects that wait until resident_80051B70 reports 0 and are then handed to resident_800517F8 every frame: one that
// only marks itself and the record it links to at +0xC0, and one that may start offset in y and move in to its rest
// value once its bit of progress_800BF9C9 releases it.
#include "game/compare_tree.h"
#include "game/game.h"

namespace stage_z::gated_objects {
namespace {

constexpr int gate_call_a1 = 12;

/// The record that a gated object links to at +0xC0.
struct LinkedRecord : Record {
    FIELD(u8, byte_3F, 0x3F)
};

struct GatedObject : Actor {
    FIELD(Ptr<LinkedRecord>, linked_record, 0xC0)
};

struct DropInObject : Actor {
    FIELD(u8, object_number, 0x03)  // the bit of progress_800BF9C9 that releases the move
    FIELD(u8, drop_phase, 0x05)
    FIELD(s16, y_speed, 0x4A)  // in 1/256 units a frame
    FIELD(u8, drop_mode, 0x5E)
    FIELD(s16, rest_y, 0x60)
    FIELD(s16, start_y, 0x62)
};

constexpr Int main_state{v1}, answer_80051B70{v0};

/// The gated object: marks itself and the record it links to at +0xC0 once the gate call reports 0.
Answer run_gated_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<GatedObject> self{s0};
    constexpr u8 marked = 0x04, value_16 = 16;

    ROUTINE(0x801337BC, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x801337DC, 0x80133808, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80133810, 3);
            CALL(resident_80051B70(self, gate_call_a1, 0), 0x8013381C, 2);
            if (answer_80051B70) goto finish;
            BLOCK(0x80133824, 10);
            self->byte_0D() |= marked;
            ++self->main_state();
            self->linked_record()->byte_3F() = value_16;
        }
        WHEN(Life::running) {
            BLOCK(0x8013384C, 3);
            self->byte_01() = 1;
            CALL(resident_800517F8(self), 0x80133858, 2);
        }
        WHEN(Life::release) {
            BLOCK(0x80133860, 2);
            CALL(resident_8007A624(self), 0x80133868);
        }
    finish:
        BLOCK(0x80133868, 4);
        return frame.ret();
    }
}

// ---- the drop ----

/// Bit 0x80 of progress_800BF9C3, which has the object start offset, and the bit of progress_800BF9C9 that announces
/// its arrival.
constexpr u8 offset_mode_bit = 0x80, arrived_bit = 0x80;
constexpr int start_offset = 1000, released_y_speed = 0x6000, arrival_call_a0 = 145, drop_set_up_number = 7;
enum DropMode : u8 { placed, offset };
enum DropPhase : u8 { waiting, moving };

constexpr Ref<DropInObject> self{s0};

/// Placed at rest, or offset to y 1000 less than its rest value; the test runs in the caller's block.
Answer drop_set_up() {
    constexpr Int rest{v1};

    SECTION(0x801336A0) {
        if (!(progress_800BF9C3 & offset_mode_bit)) {
            BLOCK(0x801336A0, 2);
            self->drop_mode() = placed;
            return done();
        }
        BLOCK(0x801336A8, 8);
        rest = u16(self->y());
        self->drop_mode() = offset;
        self->rest_y() = rest;
        self->y() = rest - start_offset;
        self->start_y() = rest - start_offset;
        return done();
    }
}

/// True once y has passed the rest value: the rest value is read first.
bool passed_rest() {
    const s16 rest = self->rest_y();
    return rest < self->y();
}

/// Waits for its bit, then adds 96 to its y every frame until it passes its rest value, is set to it and announces
/// the arrival in progress_800BF9C9.
Answer drop_step() {
    constexpr Int drop_phase{v1};

    SECTION(0x801336C8) {
        BLOCK(0x801336C8, 4);
        self->byte_01() = 1;
        if (self->drop_mode() != offset) return done();
        BLOCK(0x801336D8, 2);
        drop_phase = self->drop_phase();
        if (drop_phase == moving) goto move;
        BLOCK(0x801336E0, 4);
        if (drop_phase >= 2) return done();
        BLOCK(0x801336F0, 2);
        if (drop_phase != waiting) {
            BLOCK(0x801336F8, 2);
            return done();
        }
        BLOCK(0x80133700, 7);
        if ((progress_800BF9C9 >> (self->object_number() & 31)) & 1) {
            BLOCK(0x8013371C, 3);
            self->drop_phase() = moving;
            self->y_speed() = released_y_speed;
        } else {
            BLOCK(0x80133728, 2);
            self->byte_01() = 0;
        }
        return done();
    move:
        BLOCK(0x80133730, 12);
        self->fine_y() += self->y_speed() << 8;
        if (passed_rest()) {
            BLOCK(0x80133760, 12);
            self->y() = self->rest_y();
            ++self->drop_phase();
            progress_800BF9C9 |= arrived_bit;
            return leave_to_callee(resident_80074590(arrival_call_a0, 0, 0), 0x80133790);
        }
        return done();
    }
}

Answer run_drop_in_object() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x8013360C, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x80133630, 0x8013365C, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80133664, 3);
            CALL(resident_80051B70(self, gate_call_a1, drop_set_up_number), 0x80133670, 2);
            if (answer_80051B70) goto finish;
            BLOCK(0x80133678, 10);
            ++self->main_state();
            RUN(0x801336A0, 0x801336A8, drop_set_up());
        }
        WHEN(Life::running) {
            RUN(0x801336C8, 0x80133760, drop_step());
            BLOCK(0x80133790, 2);
            CALL(resident_800517F8(self), 0x80133798, 2);
        }
        WHEN(Life::release) {
            BLOCK(0x801337A0, 2);
            CALL(resident_8007A624(self), 0x801337A8);
        }
    finish:
        BLOCK(0x801337A8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::gated_objects

BODY(stage_z, func_801337BC, gated_objects::run_gated_object());
BODY(stage_z, func_8013360C, gated_objects::run_drop_in_object());
