// The table-dispatched object: a stage object whose state picks one of five case blocks through a table in overlay
// data. It appears once progress_800BFA41 reads 6, starts a state table on a contact and writes 1 to
// progress_800BFA40, sets its bit in indexed_object_bits in an event that runs while the main actor's number_6F is 18,
// and plays a second state table.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage-q/state_tables.h"
#include "game/stage_objects.h"

namespace stage_q::table_dispatched_object {
namespace {

struct DispatchedObject : Actor {
    FIELD(u8, index, 0x03)
    FIELD(u8, appearance_byte, 0x05)
    FIELD(u8, sub_step, 0x06)  // of the contact, event and second table blocks, and of the appearance routine
    FIELD(u8, byte_18, 0x18)
    FIELD(u8, byte_19, 0x19)
    FIELD(u8, byte_1A, 0x1A)
};

/// The case blocks by state: which state reaches which block is the table's.
constexpr Table<u32> case_table{0x8010905C};
constexpr u32 case_count = 5;

/// Values of `appearance_byte`, in the appearance block.
enum AppearanceByte : u8 { setting_up, appearing };
/// Values of `sub_step` in the appearance routine.
enum AppearanceStep : u8 { awaiting_progress, lowering_bytes };
/// Values of `sub_step` in the contact block.
enum ContactStep : u8 { awaiting_contact, starting_table, running_table };
/// Values of `sub_step` in the event block.
enum EventStep : u8 { testing_number, awaiting_800BF809_clear, awaiting_resident_answer };

constexpr s32 set_up_a1 = 12, set_up_a2 = 6;
constexpr s16 extent_80 = 80, extent_82 = 160, extent_84 = 320, extent_86 = 320, set_up_heading = 1024;
constexpr u8 appearance_start = 6, byte_step = 8, appearing_bit = 2;
constexpr s16 value_1280 = 1280;
constexpr s32 appearing_call = 56, appearing_call_second = 18;

/// What the contact hands resident_80040B48 while progress_800BF8E6 is 0, and the event resident_80040C00.
constexpr s32 value_50 = 50;
constexpr s32 call_80042354_a1 = 4;
constexpr Address second_state_table = 0x8010E3FC;
/// Into +0x70 after each state-table set-up; the blocks then wait for it to read step_awaited.
constexpr u8 table_started = 1, step_awaited = 255;

/// The main actor's number_6F for which the event runs.
constexpr u8 event_number = 18;
constexpr s32 event_effect = 55, event_effect_value = -32, call_27144_a2 = 1792, call_27144_a3 = 8;
constexpr s32 after_27144_call = 12, event_call = 45, event_call_second = -12, event_call_third = 20;

/// What the event block hands on to, and the second state table's block, by their states.
constexpr u8 after_event = 4, after_second_table = 3;

constexpr Ref<DispatchedObject> self{s0};

/// (object): the appearance routine. Answers 1 once the object has appeared.
constexpr Routine appear_routine{0x8010C588};

// ---- the appearance ----

void set_up() {
    v1 = self->appearance_byte();
    self->extents(0) = extent_80;
    self->extents(1) = extent_82;
    self->extents(2) = extent_84;
    self->extents(3) = extent_86;
    self->half_54() = 0;
    self->heading() = set_up_heading;
    self->half_58() = 0;
    self->byte_2B() = 0;
    self->contact() = 0;
    self->appearance_byte() = v1 + 1;
}

/// The appearance block: the set-up, then the appearance routine until it answers 1, after which it writes state 1.
Answer appearance_block() {
    constexpr Int appearance{s1};

    SECTION(0x8010C700) {
        BLOCK(0x8010C700, 4);
        appearance = self->appearance_byte();
        if (appearance == setting_up) goto set_up_appearance;
        BLOCK(0x8010C710, 2);
        if (appearance == appearing) goto appear;
        BLOCK(0x8010C718, 2);
        return done();

    set_up_appearance:
        BLOCK(0x8010C720, 4);
        CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x8010C730, 2);
        if (v0 != 0) return done();
        BLOCK(0x8010C738, 16);
        set_up();
        return done();

    appear:
        BLOCK(0x8010C778, 2);
        CALL(appear_routine(self), 0x8010C780, 2);
        if (v0 == 0) return done();
        BLOCK(0x8010C788, 5);
        self->main_state() = appearance;  // 1
        self->appearance_byte() = 0;
        self->sub_step() = 0;
        self->kind_active_byte() = appearance;  // 1
        return done();
    }
}

// ---- the contact ----

/// The contact block: a contact while progress_800BF809 and progress_800BFA40 are 0 starts the first state table after
/// resident_80042354. Every frame writes 1 to +0x01 as it calls resident_80077EBC.
Answer contact_block() {
    constexpr Int step{s1}, one{s2}, progress{s1};

    SECTION(0x8010C79C) {
        BLOCK(0x8010C79C, 4);
        step = self->sub_step();
        one = 1;
        if (step == starting_table) goto start_table;
        RUN(0x8010C7AC, 0x8010C7CC, section::choose_tree<section::short_tree_of_three>(step));
        a0 = self;
        SELECT(verdict())
        WHEN(awaiting_contact) goto await_contact;
        WHEN(running_table) goto run_table;
        v0 = 1;
        goto call_80077EBC;

    await_contact:
        BLOCK(0x8010C7D4, 5);
        v0 = 1;
        if (progress_800BF809 != 0) goto call_80077EBC;
        BLOCK(0x8010C7E8, 4);
        if (self->contact() == 0) goto frame_end;
        BLOCK(0x8010C7F8, 5);
        progress = area_number.address;
        if (progress_800BF8E6 != 0) goto called;
        BLOCK(0x8010C80C, 2);
        CALL(resident_80040B48(value_50), 0x8010C814);
    called:
        BLOCK(0x8010C814, 4);
        if (progress_800BFA40 != 0) goto frame_end;
        BLOCK(0x8010C824, 6);
        ++self->sub_step();
        CALL(resident_80042354(1, call_80042354_a1), 0x8010C83C, 2);
        progress_800BFA40 = one;
        goto frame_end;

    start_table:
        BLOCK(0x8010C844, 7);
        self->sub_step() = running_table;
        CALL(resident_object_set_state_table(self, 0, first_state_table), 0x8010C860, 2);
        self->installed_step() = step;  // table_started
        goto frame_end;

    run_table:
        BLOCK(0x8010C868, 2);
        CALL(resident_80041098(self), 0x8010C870, 4);
        a0 = self;  // in the delay slot, for the call below and for the frame's end, which the branch enters one on
        if (self->installed_step() != step_awaited) goto frame_end_with_object;
        BLOCK(0x8010C880, 2);
        self->sub_step() = awaiting_contact;
        CALL(resident_80042310(), 0x8010C888);  // with the object in a0

    frame_end:
        BLOCK(0x8010C888, 1);
        a0 = self;
    frame_end_with_object:
        JOIN(0x8010C88C, 1);
        v0 = 1;
    call_80077EBC:
        JOIN(0x8010C890, 2);
        self->byte_01() = v0;
        CALL(resident_80077EBC(self), 0x8010C898, 2);
        CALL(resident_800517F8(self), 0x8010C8A0, 3);
        self->byte_2B() = 0;
        self->contact() = 0;
        return done();
    }
}

// ---- the event ----

/// Falls back to state 1, whichever block the table gives it.
void fall_back(Int one) {
    self->kind_active_byte() = one;
    self->main_state() = one;
    self->appearance_byte() = 0;
    self->sub_step() = 0;
    self->contact() = 0;
}

/// The event: resident_80040C00, the object's bit set in indexed_object_bits and a row of resident effect calls at
/// its point; once progress_800BF809 is 0 again resident_80042354, and once resident_80042728 answers,
/// resident_8006E1E4.
Answer event_block() {
    constexpr Int step{v1}, one{s1}, progress{a1};
    constexpr LocalRecord<Position> point{16};

    SECTION(0x8010C8AC) {
        BLOCK(0x8010C8AC, 4);
        step = self->sub_step();
        one = 1;
        if (step == awaiting_800BF809_clear) goto await_800BF809_clear;
        RUN(0x8010C8BC, 0x8010C8E0, section::pass_tree_of_three(step));
        SELECT(step)
        WHEN(testing_number) {
            BLOCK(0x8010C8E8, 4);
            a0 = self;
            if (main_actor->number_6F() == event_number) goto run_event;
            BLOCK(0x8010C8F8, 6);
            fall_back(one);
            CALL(resident_8007778C(self), 0x8010C910, 2);
            if (v0 == 0) return done();
            BLOCK(0x8010C918, 2);
            CALL(resident_800517F8(self), 0x8010C920, 2);
            return done();
        }
        WHEN(awaiting_resident_answer) goto await_resident_answer;
        return done();

    run_event:
        BLOCK(0x8010C928, 3);
        self->sub_step() = one;
        CALL(resident_80040C00(value_50), 0x8010C934, 9);
        progress = area_number.address;
        v1 = indexed_object_bits;
        v1 = v1 | 1 << (self->index() & 31);
        indexed_object_bits = v1;
        CALL(resident_8006E1C0(stage_objects::a0_8, progress), 0x8010C958, 17);
        point->x() = self->x();
        point->y() = event_point_y(self);
        point->z() = self->z();
        CALL(resident_8006CBA8(point), 0x8010C99C, 4);
        CALL(resident_8003116C(event_effect, word(point), event_effect_value), 0x8010C9AC, 6);
        CALL(resident_80027144(self->linked_record_C0(0)->word_40(), point, call_27144_a2, call_27144_a3), 0x8010C9C4,
             4);
        CALL(resident_80074590(after_27144_call, 0, 0), 0x8010C9D4, 6);
        CALL(resident_80027144(self->linked_record_C0(0)->word_40(), self->position(), call_27144_a2, call_27144_a3),
             0x8010C9EC, 4);
        CALL(resident_80074590(after_27144_call, 0, 0), 0x8010C9FC, 4);
        CALL(resident_80074590(event_call, event_call_second, event_call_third), 0x8010CA0C, 2);
        return done();

    await_800BF809_clear:
        BLOCK(0x8010CA14, 5);
        if (progress_800BF809 != 0) return done();
        BLOCK(0x8010CA28, 4);
        self->sub_step() = awaiting_resident_answer;
        CALL(resident_80042354(1, call_80042354_a1), 0x8010CA38, 2);
        return done();

    await_resident_answer:
        BLOCK(0x8010CA40, 2);
        CALL(resident_80042728(), 0x8010CA48, 2);
        if (v0 == 0) return done();
        BLOCK(0x8010CA50, 2);
        CALL(resident_8006E1E4(), 0x8010CA58, 5);
        self->main_state() = after_event;
        self->appearance_byte() = 0;
        self->sub_step() = 0;
        return done();
    }
}

// ---- the second state table ----

Answer second_table_block() {
    constexpr Int step{v1};

    SECTION(0x8010CA7C) {
        BLOCK(0x8010CA7C, 4);
        step = self->sub_step();
        if (step == 0) goto start_table;
        BLOCK(0x8010CA8C, 2);
        if (step == 1) goto run_table;
        BLOCK(0x8010CA94, 2);
        return done();

    start_table:
        BLOCK(0x8010CA9C, 6);
        self->sub_step() = 1;
        CALL(resident_object_set_state_table(self, 0, second_state_table), 0x8010CAB4, 3);
        self->installed_step() = table_started;
        return done();

    run_table:
        BLOCK(0x8010CAC0, 2);
        CALL(resident_80041098(self), 0x8010CAC8, 4);
        if (self->installed_step() != step_awaited) return done();
        BLOCK(0x8010CAD8, 2);
        self->main_state() = after_second_table;
        return leave_to_callee(resident_80042310(), 0x8010CAE0);
    }
}

/// The behaviour routine, once a frame on the record in a0.
Answer behave() {
    constexpr Frame frame{48, 32, s0, ra, s2, s1};
    constexpr Int state{v1};

    ROUTINE(0x8010C6B8, 11) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (u32(state) >= case_count) goto leave;
        BLOCK(0x8010C6E4, 7);
        JUMP_OUT(case_table[state])
        END_JUMP

        RUN(0x8010C700, 0x8010C788, appearance_block());
        goto leave;
        RUN(0x8010C79C, 0x8010C8A0, contact_block());
        goto leave;
        RUN(0x8010C8AC, 0x8010CA58, event_block());
        goto leave;

        // The common step.
        BLOCK(0x8010CA6C, 2);
        CALL(resident_8007A624(self), 0x8010CA74, 2);
        goto leave;

        RUN(0x8010CA7C, 0x8010CAD8, second_table_block());
    leave:
        BLOCK(0x8010CAE0, 6);
        return frame.ret();
    }
}

// ---- the appearance routine ----

/// Waits for progress_800BFA41 to read 6, writes +0x70 and the point of the main actor's sub-record at 0x800E8008,
/// then lowers its three bytes +0x18 to +0x1A from 255 by a step a frame until the first no longer reads negative as
/// a signed byte. Answers 1 then.
Answer appear() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1}, first{v1};
    constexpr Ref<Record800E8008> sub_record{a1};

    ROUTINE(0x8010C588, 8) {
        frame.open();
        self = a0;
        step = self->sub_step();
        if (step == awaiting_progress) goto await_progress;
        BLOCK(0x8010C5A8, 2);
        if (step == lowering_bytes) goto lower_bytes;
        BLOCK(0x8010C5B0, 2);
        goto not_yet;

    await_progress:
        BLOCK(0x8010C5B8, 5);
        if (progress_800BFA41 != appearance_start) goto not_yet;
        BLOCK(0x8010C5CC, 31);
        self->sub_step() = lowering_bytes;
        sub_record = record_800E8008;
        v1 = self->flags_0D();
        self->byte_18() = 255;
        self->byte_19() = 255;
        self->byte_1A() = 255;
        self->flags_0D() = v1 | appearing_bit;
        sub_record->half_70() = value_1280;
        sub_record->point_38()->x() = self->x();
        sub_record->point_38()->y() = event_point_y(self);
        sub_record->point_38()->z() = self->z();
        CALL(resident_80074590(appearing_call, appearing_call_second, 0), 0x8010C648, 2);
        goto not_yet;

    lower_bytes:
        BLOCK(0x8010C650, 3);
        self->byte_01() = step;
        CALL(resident_80077EBC(self), 0x8010C65C, 2);
        CALL(resident_800517F8(self), 0x8010C664, 11);
        self->byte_18() -= byte_step;
        self->byte_19() -= byte_step;
        first = s8(self->byte_18());
        self->byte_1A() -= byte_step;
        if (first < 0) goto not_yet;
        BLOCK(0x8010C690, 5);
        self->flags_0D() &= ~appearing_bit;
        v0 = 1;
        goto leave;

    not_yet:
        BLOCK(0x8010C6A4, 1);
        v0 = 0;
    leave:
        JOIN(0x8010C6A8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::table_dispatched_object

BODY(stage_q, func_8010C6B8, stage_q::table_dispatched_object::behave());
BODY(stage_q, func_8010C588, stage_q::table_dispatched_object::appear());
