// The indexed object's three phase routines: its arrival, its wait for its flag, and the timed event of the index-0
// object, which ends its run and writes 3 to progress_800BFA40.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "overlays/stage-q/indexed-object/indexed_object.h"

namespace stage_q::indexed_object {
namespace {

// ---- the arrival ----

enum ArrivalStep : u8 { awaiting_value, moving, counting_down };

constexpr s16 move_height = 600, move_speed_step = 512, top_move_speed = 0x3000;
constexpr s16 countdown_frames = 8;
constexpr u8 main_actor_1FE_value = 4;
constexpr s32 arrival_8003116C_a0 = 0, arrival_8003116C_a2 = -64, arrival_spread = 64;
constexpr s32 arrival_80074590_a0 = 50, arrival_80074590_a1 = -14;

/// Keeps the object's y as its home y and sets its y to home y - move_height, and sets record_800E8008's point to the
/// object's x, its home y less half of its third extent, and its z.
void start_move(Ptr<IndexedObject> self) {
    constexpr Int step{v1}, flags{v0}, y{a0};

    step = self->sub_step();
    self->byte_1A() = 255;
    self->byte_19() = 255;
    self->byte_18() = 255;
    flags = self->flags_0D();
    y = u16(self->y());
    self->move_speed() = 0;
    self->sub_step() = step + 1;
    self->home_y() = y;
    self->flags_0D() = flags | moving_bit;
    self->y() = y - move_height;
    record_800E8008->point_38()->x() = self->x();
    const s16 home = self->home_y();
    record_800E8008->point_38()->y() = home - self->extents(2) / 2;
    record_800E8008->point_38()->z() = self->z();
}

void start_countdown(Ptr<IndexedObject> self, Ptr<Position> point) {
    v0 = self->sub_step();
    self->timer() = countdown_frames;
    self->sub_step() = v0 + 1;
    record_800E8008->byte_76() = main_actor_1FE_value;
    self->flags_0D() = self->flags_0D() & ~moving_bit;
    point->x() = self->x();
    point->y() = self->y();
    point->z() = self->z();
}

/// Phase 0: waits until progress byte progress_800BFA41 holds the object's wait value, moves it to its home y with a
/// speed that grows by 512 a frame, and counts down. Answers 1 once the countdown is over.
Answer arrive() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<IndexedObject> self{s0};
    constexpr Int step{v1};
    constexpr Ref<Companion> companion{v1};
    constexpr LocalRecord<Position> point{16};

    ROUTINE(0x8010C01C, 8) {
        frame.open();
        self = a0;
        step = self->sub_step();
        if (step == moving) goto move_step;
        RUN(0x8010C03C, 0x8010C05C, section::choose_tree<section::short_tree_of_three>(step));
        SELECT(verdict())
        WHEN(awaiting_value) {
            BLOCK(0x8010C064, 12);
            self->byte_01() = 0;
            v1 = progress_800BFA41;
            v0 = index_wait_table[self->index()];
            if (v1 != v0) goto not_yet;
            BLOCK(0x8010C094, 33);
            start_move(self);
            goto not_yet;
        }
        WHEN(counting_down) goto count_down;
        goto not_yet;

    move_step:
        BLOCK(0x8010C118, 5);
        v0 = self->move_speed();
        if (v0 < top_move_speed) {
            BLOCK(0x8010C12C, 1);
            self->move_speed() = v0 + move_speed_step;
        }
        JOIN(0x8010C130, 12);
        {
            const s32 fine_y = self->fine_y();
            const s16 speed = self->move_speed();
            self->fine_y() = fine_y + (speed << 8);
            const s16 y = self->y();
            if (y < self->home_y()) goto not_yet;
        }
        BLOCK(0x8010C160, 5);
        self->y() = self->home_y();  // only the whole part: the fraction stays as the move_step left it
        CALL(resident_80031220(companion_a0, 0, 0), 0x8010C174, 3);
        companion = v0;
        a0 = 0;
        if (companion == 0) goto arrived;
        RUN(0x8010C180, 0x8010C1F4, set_up_companion(self, companion));
        a0 = 0;
    arrived:
        JOIN(0x8010C200, 20);
        start_countdown(self, point);
        CALL(resident_8003116C(arrival_8003116C_a0, word(point), arrival_8003116C_a2), 0x8010C250, 7);
        point->x() = self->x() + arrival_spread;
        CALL(resident_8003116C(arrival_8003116C_a0, word(point), arrival_8003116C_a2), 0x8010C26C, 7);
        point->x() = self->x() - arrival_spread;
        CALL(resident_8003116C(arrival_8003116C_a0, word(point), arrival_8003116C_a2), 0x8010C288, 4);
        CALL(resident_80074590(arrival_80074590_a0, arrival_80074590_a1, 0), 0x8010C298, 2);
        goto not_yet;

    count_down:
        BLOCK(0x8010C2A0, 8);
        if (--self->timer() != -1) goto not_yet;
        BLOCK(0x8010C2C0, 3);
        record_800E8008->byte_76() = 0;
        v0 = 1;
        goto leave;
    not_yet:
        BLOCK(0x8010C2CC, 1);
        v0 = 0;
    leave:
        JOIN(0x8010C2D0, 4);
        return frame.ret();
    }
}

// ---- the flag ----

enum FlagStep : u8 { first_test, testing, polling };

/// The value of byte +0x2B, written by code outside these routines, that starts the poll.
constexpr u8 poll_start_value = 3;

/// Phase 1: answers 1 once the object's flag byte is set, or, once byte +0x2B has read 3 and so started the poll,
/// once resident_80042728 answers nonzero.
Answer wait_for_flag() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<IndexedObject> self{a1};
    constexpr Int step{v1}, one{a2};

    ROUTINE(0x8010BD00, 7) {
        frame.open();
        self = a0;
        step = self->sub_step();
        one = 1;
        if (step == testing) goto test_or_poll;
        RUN(0x8010BD1C, 0x8010BD3C, section::choose_tree<section::short_tree_of_three>(step));
        SELECT(verdict())
        WHEN(first_test) {
            BLOCK(0x8010BD44, 13);
            if (flag_is_set(self)) goto flag_seen;
            BLOCK(0x8010BD78, 2);
            self->sub_step() = one;
            goto not_yet;
        }
        WHEN(polling) goto poll;
        goto not_yet;

    test_or_poll:
        BLOCK(0x8010BD80, 4);
        if (self->byte_2B() != poll_start_value) goto test_again;
        BLOCK(0x8010BD90, 10);
        self->sub_step() = polling;
        CALL(resident_80040B48(index_flag_table[self->index()]), 0x8010BDB8, 2);
        goto not_yet;
    test_again:
        BLOCK(0x8010BDC0, 12);
        if (!flag_is_set(self)) goto not_yet;
    flag_seen:
        BLOCK(0x8010BDF0, 2);
        v0 = 1;
        goto leave;

    poll:
        BLOCK(0x8010BDF8, 2);
        CALL(resident_80042728(), 0x8010BE00, 3);
        v0 = v0 != 0;
        goto leave;
    not_yet:
        BLOCK(0x8010BE0C, 1);
        v0 = 0;
    leave:
        JOIN(0x8010BE10, 4);
        return frame.ret();
    }
}

// ---- the timed event ----

enum EventStep : u8 { awaiting_start, first_countdown, second_countdown };

/// Values of progress_800BFA40.
constexpr u8 event_start = 2, event_end = 3;

constexpr s16 first_frames = 8, second_frames = 60;
constexpr s16 event_half_6E = 192, event_half_70 = 768;
constexpr s32 event_8003116C_a0 = 55, event_8003116C_a2 = -32, event_80027144_a2 = 768, event_80027144_a3 = 8;
constexpr s32 start_call = 45, start_call_second = -17, start_call_third = 20, event_call = 12;

/// Puts record_800E8008's point on the object's centre, with four times the s16 at 0x801003F8 in its half +0x6C.
void place_record_800E8008(Ptr<IndexedObject> self) {
    constexpr Ref<Record800E8008> record{a3};

    record = record_800E8008;
    record->half_6E() = event_half_6E;
    v0 = half_801003F8;
    record->half_70() = event_half_70;
    record->half_6C() = v0 << 2;
    record->point_38()->x() = self->x();
    record->point_38()->y() = event_point_y(self);
    record->point_38()->z() = self->z();
}

/// The index-0 object's event: once progress_800BFA40 reads 2, it puts record_800E8008's point on the
/// object; after a short countdown it makes its effects and puts its companion into state 3, and after a longer one
/// it puts itself into state 3 and writes 3 to progress_800BFA40.
Answer run_timed_event() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<IndexedObject> self{s0};
    constexpr Int step{v1}, one{a1};
    constexpr Ref<Companion> companion{a0};
    constexpr LocalRecord<Position> point{16};

    ROUTINE(0x8010BE20, 8) {
        frame.open();
        self = a0;
        step = self->event_sub_step();
        one = 1;
        if (step == first_countdown) goto count_down_first;
        RUN(0x8010BE40, 0x8010BE64, section::choose_tree<section::tree_of_three>(step));
        SELECT(verdict())
        WHEN(awaiting_start) {
            BLOCK(0x8010BE6C, 4);
            if (progress_800BFA40 != event_start) goto leave;
            BLOCK(0x8010BE7C, 4);
            self->event_sub_step() = one;
            self->timer() = first_frames;
            CALL(resident_8006E1C0(stage_objects::a0_2, one), 0x8010BE8C, 27);
            place_record_800E8008(self);
            CALL(resident_80074590(start_call, start_call_second, start_call_third), 0x8010BEF8,
                 2);  // a3 still at record_800E8008
            goto leave;
        }
        WHEN(second_countdown) goto count_down_second;
        goto leave;

    count_down_first:
        BLOCK(0x8010BF00, 8);
        if (--self->timer() != -1) goto leave;
        BLOCK(0x8010BF20, 21);
        self->timer() = second_frames;
        ++self->event_sub_step();
        point->x() = self->x();
        point->y() = event_point_y(self);
        point->z() = self->z();
        CALL(resident_8003116C(event_8003116C_a0, word(point), event_8003116C_a2), 0x8010BF74, 6);
        CALL(resident_80027144(self->linked_record_C0(0)->word_40(), point, event_80027144_a2, event_80027144_a3),
             0x8010BF8C, 4);
        CALL(resident_80074590(event_call, 0, 0), 0x8010BF9C, 6);
        CALL(resident_80027144(self->linked_record_C0(0)->word_40(), self->position(), event_80027144_a2,
                               event_80027144_a3),
             0x8010BFB4, 4);
        CALL(resident_80074590(event_call, 0, 0), 0x8010BFC4, 4);
        companion = self->companion_record();
        if (companion == 0) goto leave;
        BLOCK(0x8010BFD4, 2);
        companion->state() = Life::state_3;
        goto leave;

    count_down_second:
        BLOCK(0x8010BFDC, 8);
        if (--self->timer() == -1) {
            BLOCK(0x8010BFFC, 3);
            self->main_state() = Life::common_step;
            progress_800BFA40 = event_end;
        }
        JOIN(0x8010C008, 1);
        self->byte_01() = 0;
    leave:
        JOIN(0x8010C00C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::indexed_object

BODY(stage_q, func_8010C01C, stage_q::indexed_object::arrive());
BODY(stage_q, func_8010BD00, stage_q::indexed_object::wait_for_flag());
BODY(stage_q, func_8010BE20, stage_q::indexed_object::run_timed_event());
