// A cycle of eight passes of the handled object: each time the signal halfword turns nonzero, the object at
// handled_object_ptr is put into main state 2, a resident routine is called and, until the eighth pass, another object
// is made in its place; then the signal is awaited at 0 again.
#include "game/actor.h"
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/services.h"
#include "runtime/blocks.h"

namespace stage_g::handled_object_exchange {
namespace {

/// The record whose halfword the passes wait on.
struct SignalRecord : Record {
    FIELD(u16, signal, 0x04)  // 1 and any other nonzero value make objects of two modes
};

struct Exchanger : Actor {
    FIELD(Ptr<SignalRecord>, signal_source, 0x38)
    FIELD(u16, pass_counter, 0x40)  // 8 at the start, decremented once per pass
};

/// Actor::sub_state.
struct SubState {
    enum : u8 { starting, awaiting_signal, awaiting_zero };
};

constexpr u16 pass_count = 8;
constexpr u8 pass_main_state = 2;                       // Actor::main_state that a pass gives the handled object
constexpr u8 mode_at_signal_1 = 1, mode_otherwise = 4;  // Actor::mode_byte of the object made in its place
constexpr s32 pass_call_a0 = 8, pass_call_a1 = 6, pass_call_a2 = -30;

/// One frame of the cycle. Answers 1 on the frame on which the eighth pass ends.
Answer exchange() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Exchanger> self{s0};
    constexpr Int sub_state{v1};
    constexpr Ref<Actor> new_record{v0};

    STORES(0x8011C814, 0x8011C81C, 0x8011C820, 0x8011C864, 0x8011C86C, 0x8011C8A4, 0x8011C8B4, 0x8011C8C4, 0x8011C8E0,
           0x8011C8EC, 0x8011C90C, 0x8011C914, 0x8011C930);
    ROUTINE(0x8011C810, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == SubState::awaiting_signal) goto await_signal;
        RUN(0x8011C834, 0x8011C854, section::choose_tree<section::short_tree_of_three>(sub_state));
        SELECT(verdict())
        WHEN(SubState::starting) goto start;
        WHEN(SubState::awaiting_zero) goto await_zero;
        else goto answer_no;

    start:
        BLOCK(0x8011C85C, 5);
        {
            const u8 next = self->sub_state() + 1;
            self->pass_counter() = pass_count;
            self->sub_state() = next;
        }
    await_signal:
        JOIN(0x8011C870, 6);
        if (self->signal_source()->signal() == 0) goto answer_no;
        BLOCK(0x8011C888, 8);
        {
            // After a pass in which no object could be made the word holds 0, and a store through it would write
            // low guest memory: the state is set only where there is an object.
            const Ptr<Actor> handled_object = handled_object_ptr;
            if (handled_object != 0) handled_object->main_state() = pass_main_state;
        }
        CALL(resident_80074590(pass_call_a0, pass_call_a1, pass_call_a2), 0x8011C8A8, 7);
        {
            const u16 counter = u16(self->pass_counter() - 1);
            self->pass_counter() = counter;
            if (counter != 0) goto make_next;
        }
        BLOCK(0x8011C8C4, 3);
        self->sub_state() = SubState::starting;
        v0 = 1;
        goto leave;

    make_next:
        BLOCK(0x8011C8D0, 5);
        self->sub_state() = u8(self->sub_state() + 1);
        CALL(resident_8006FDE8(self, 0), 0x8011C8E4, 3);
        handled_object_ptr = new_record;
        if (new_record == 0) goto answer_no;
        BLOCK(0x8011C8F0, 6);
        v1 = mode_otherwise;
        if (self->signal_source()->signal() != 1) goto other;
        BLOCK(0x8011C908, 2);
        new_record->mode_byte() = mode_at_signal_1;
        goto answer_no;
    other:
        BLOCK(0x8011C910, 2);
        new_record->mode_byte() = u8(v1);
        goto answer_no;

    await_zero:
        BLOCK(0x8011C918, 6);
        v0 = SubState::awaiting_signal;
        if (self->signal_source()->signal() != 0) goto answer_no;
        BLOCK(0x8011C930, 1);
        self->sub_state() = u8(v0);
    answer_no:
        JOIN(0x8011C934, 1);
        v0 = 0;
    leave:
        JOIN(0x8011C938, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::handled_object_exchange

BODY(stage_g, func_8011C810, stage_g::handled_object_exchange::exchange());
