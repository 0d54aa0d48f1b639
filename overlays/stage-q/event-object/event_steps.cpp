// The steps of stage Q's event, reached through tables in overlay data or from the resident program with the step
// record in a0. Each answers 1 once its step is done and 0 to be called again next frame; a step of several frames
// keeps its phase in phase_byte and counts frames in countdown. They write a point and halves near the end of the main
// actor, raise and replace the records that the event spawned and set their byte +4, and lower and raise the +0x0A
// halves of two linked records until the first one's is 0.
#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/stage_objects.h"

namespace stage_q::event_steps {
namespace {

using namespace stage_objects;

/// The main actor's halves +0x1F6 and +0x1F8 that the steps set; +0x1F4 they set to a multiple of the s16 at
/// 0x801003F8.
constexpr s16 event_value_1F6 = 128, event_value_1F8 = 1024;

/// The records that the steps spawn at the step record, replacing one another in spawned_object_ptr_b.
constexpr s32 spawn_a0_2560 = 2560, spawn_a0_2561 = 2561;

/// A record that the event spawned through resident_8003116C, as the steps use it: they raise its u16 at +0x30 and
/// set its byte +4.
struct SpawnedRecord : Record {
    FIELD(u8, byte_04, 0x04)
    FIELD(s16, half_30, 0x30)
};

/// The values that the steps write to a spawned record's byte +4; one waits for 3 there.
constexpr u8 spawned_byte_2 = 2, spawned_byte_3 = 3;

/// The game writes through the spawn words untested; after a failed spawn they hold 0, and its writes would land in
/// low memory. Those writes are left out, and nothing else changes.
bool spawned(Ptr<SpawnedRecord> record) { return word(record) != 0; }

/// One frame of the step's countdown, left in `left`: true in the frame in which it runs below 0.
bool count_down(Ptr<Actor> self, Int left) {
    left = u16(self->countdown()) - 1;
    self->countdown() = left;
    return s16(left) == -1;
}

/// (record): writes the record's position, with y plus 320 and z less 400, to the main actor's +0x1C2 point and
/// three of its halves; then waits until the main actor's byte +0x1EE reads 3.
Answer write_point_then_await_1EE() {
    constexpr s16 point_y_offset = 320, point_z_offset = 400;
    constexpr s32 factor_1F4 = 5;
    constexpr u8 awaited_1EE = 3;
    enum Phase : u8 { writing, awaiting_1EE };
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Ref<Record800E8008> writes_base{v1};
    constexpr Int phase{v1}, halfword_801003F8{a0}, answer{v0};

    ROUTINE(0x8010B8B4, 8) {
        frame.open();
        self = a0;
        phase = self->phase_byte();
        answer = 1;
        if (phase == writing) goto write_point;
        BLOCK(0x8010B8D4, 2);
        if (phase == awaiting_1EE) goto await_1EE;
        BLOCK(0x8010B8DC, 2);
        goto not_done;
    write_point:
        BLOCK(0x8010B8E4, 3);
        self->phase_byte() = awaiting_1EE;
        CALL(resident_8006E1C0(a0_1), 0x8010B8F0, 23);
        writes_base = record_800E8008;
        writes_base->half_6E() = event_value_1F6;
        halfword_801003F8 = half_801003F8;
        writes_base->half_70() = event_value_1F8;
        writes_base->half_6C() = halfword_801003F8 * factor_1F4;
        writes_base->point_38()->x() = self->x();
        writes_base->point_38()->y() = self->y() + point_y_offset;
        writes_base->point_38()->z() = self->z() - point_z_offset;
        goto not_done;
    await_1EE:
        BLOCK(0x8010B94C, 5);
        if (record_800E8008->byte_66() == awaited_1EE) goto finish;
    not_done:
        BLOCK(0x8010B960, 1);
        answer = 0;
    finish:
        JOIN(0x8010B964, 4);
        return frame.ret();
    }
}

/// What the two steps that hand the main actor's position to resident_8006CBA8 set.
struct MainActorSetting {
    u8 value_1EC;
    s32 factor_1F4;
};

/// a0 is not read: sets the main actor's +0x1EC to +0x1F8 and hands resident_8006CBA8 the main actor's position,
/// all in one frame.
Answer set_at_main_actor(MainActorSetting setting) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Record800E8008> writes_base{v1};
    constexpr Int halfword_801003F8{a0}, value_1F4{v0};

    ROUTINE(0x8010B974, 18) {
        frame.open();
        writes_base = record_800E8008;
        writes_base->byte_64() = setting.value_1EC;
        writes_base->half_6E() = event_value_1F6;
        halfword_801003F8 = half_801003F8;
        writes_base->half_70() = event_value_1F8;
        value_1F4 = halfword_801003F8 * setting.factor_1F4;
        writes_base->half_6C() = value_1F4;
        CALL(resident_8006CBA8(main_actor->position()), 0x8010B9BC, 4);
        return frame.ret(1);
    }
}

/// (record): raises the +0x30 of spawned_object_ptr_a's record for ten frames, then spawns another at the record
/// into spawned_object_ptr_b and waits thirty frames more.
Answer raise_then_spawn() {
    constexpr s16 raise_frames = 10, wait_frames = 30, raise_step = 16;
    enum Phase : u8 { starting, raising, waiting };
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Ref<SpawnedRecord> record_a{a0};
    constexpr Int phase{v1}, raising_phase{a1}, left{v0}, last_left{v1}, answer{v0};

    ROUTINE(0x8010BA24, 12) {
        frame.open();
        self = a0;
        s1 = progress_flags;
        raising_phase = raising;
        phase = self->phase_byte();
        record_a = spawned_object_ptr_a;
        if (phase == raising_phase) goto raise;
        RUN(0x8010BA54, 0x8010BA74, section::choose_tree<section::short_tree_of_three>(phase));
        if (verdict() == waiting) goto wait;
        if (verdict() != starting) goto not_done;
        BLOCK(0x8010BA7C, 4);
        self->phase_byte() = raising;
        self->countdown() = raise_frames;
        goto not_done;
    raise:
        BLOCK(0x8010BA8C, 8);
        {
            const bool counted = count_down(self, left);
            a1 = self->position();
            if (!counted) goto raise_record_a;
        }
        BLOCK(0x8010BAAC, 6);
        ++self->phase_byte();
        CALL(resident_8003116C(spawn_a0_2560, word(a1), 0), 0x8010BAC4, 4);
        spawned_object_ptr_b = v0;
        self->countdown() = wait_frames;
        goto not_done;
    raise_record_a:
        BLOCK(0x8010BAD4, 5);
        if (spawned(record_a)) record_a->half_30() += raise_step;
        goto not_done;
    wait:
        BLOCK(0x8010BAE8, 8);
        answer = 1;
        if (count_down(self, last_left)) goto finish;
    not_done:
        BLOCK(0x8010BB08, 1);
        answer = 0;
    finish:
        JOIN(0x8010BB0C, 5);
        return frame.ret();
    }
}

/// (record): sets byte +4 of spawned_object_ptr_b's record to 3 and spawns another into that word, with a call of
/// resident_80074590, then holds the main actor's byte +0x1FE at 1 for ninety frames and sets the new record's +4 to 3
/// too.
Answer replace_and_hold_byte_1FE() {
    constexpr s16 hold_frames = 90;
    constexpr s32 replace_call_a0 = 55, replace_call_a1 = -20;
    enum Phase : u8 { replacing, holding };
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<Actor> self{s1};
    constexpr Ref<SpawnedRecord> previous{v1}, new_record{a0};
    constexpr Int phase{v1}, answer{v0};

    ROUTINE(0x8010BB20, 9) {
        frame.open();
        self = a0;
        phase = self->phase_byte();
        answer = 1;
        if (phase == replacing) goto replace;
        BLOCK(0x8010BB44, 2);
        if (phase == holding) goto hold;
        BLOCK(0x8010BB4C, 2);
        goto not_done;
    replace:
        BLOCK(0x8010BB54, 12);
        s0 = progress_flags;
        self->phase_byte() = holding;
        record_800E8008->byte_76() = 1;
        previous = spawned_object_ptr_b;
        if (spawned(previous)) previous->byte_04() = spawned_byte_3;
        CALL(resident_8003116C(spawn_a0_2561, word(self->position()), 0), 0x8010BB84, 5);
        spawned_object_ptr_b = v0;
        CALL(resident_80074590(replace_call_a0, replace_call_a1, 0), 0x8010BB98, 3);
        self->countdown() = hold_frames;
        goto not_done;
    hold:
        BLOCK(0x8010BBA4, 8);
        if (!count_down(self, v0)) goto not_done;
        BLOCK(0x8010BBC4, 8);
        record_800E8008->byte_76() = 0;
        new_record = spawned_object_ptr_b;
        if (spawned(new_record)) new_record->byte_04() = spawned_byte_3;
        answer = 1;
        goto finish;
    not_done:
        BLOCK(0x8010BBE4, 1);
        answer = 0;
    finish:
        JOIN(0x8010BBE8, 5);
        return frame.ret();
    }
}

/// (record): raises the +0x30 of spawned_object_ptr_a's record by 32 each frame until it exceeds the record's z, then
/// sets its byte +4 to 2 with a call of resident_80074590 and goes on raising it until that byte reads 3.
Answer raise_past_record() {
    constexpr s16 raise_step = 32;
    constexpr s32 exceeded_call_a0 = 55, exceeded_call_a1 = 22;
    enum Phase : u8 { raising, awaiting_3 };
    constexpr Frame frame{24, 16, ra, s0};
    constexpr Ref<Actor> self{a0};
    constexpr Ref<SpawnedRecord> record_a{s0};
    constexpr Int phase{v1}, raised{v1}, record_z{v0}, answer{v0};

    ROUTINE(0x8010BBFC, 8) {
        frame.open();
        phase = self->phase_byte();
        record_a = spawned_object_ptr_a;
        answer = 1;
        if (phase == raising) goto raise;
        BLOCK(0x8010BC1C, 2);
        if (phase == awaiting_3) goto await_3;
        BLOCK(0x8010BC24, 2);
        answer = 0;
        goto finish;
    raise:
        BLOCK(0x8010BC2C, 6);
        raised = record_a->half_30();
        record_z = self->z();
        answer = record_z < raised;
        if (answer == 0) goto raise_record_a;
        BLOCK(0x8010BC44, 7);
        self->phase_byte() = awaiting_3;
        if (spawned(record_a)) record_a->byte_04() = spawned_byte_2;
        CALL(resident_80074590(exceeded_call_a0, exceeded_call_a1, 0), 0x8010BC60, 2);
        goto raise_record_a;
    await_3:
        BLOCK(0x8010BC68, 4);
        answer = 1;
        if (record_a->byte_04() == spawned_byte_3) goto finish;
    raise_record_a:
        BLOCK(0x8010BC78, 5);
        if (spawned(record_a)) record_a->half_30() += raise_step;
        answer = 0;
    finish:
        JOIN(0x8010BC8C, 4);
        return frame.ret();
    }
}

/// (record): lowers the u16 +0x0A of the first linked record by 64 and raises the second's by 64 a call; once the
/// first is 0, calls resident_80074590 and answers 1.
Answer lower_and_raise_links() {
    constexpr s16 link_step = 64;
    constexpr s32 end_call_a0 = 24, end_call_a1 = -12;
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> self{a0};
    constexpr Ref<Part> first_link{a1}, second_link{a0};
    constexpr Int first_0A{v0}, value_0A{v1}, answer{v0};

    ROUTINE(0x8010BC9C, 8) {
        frame.open();
        first_link = self->linked_record_C0(1);
        first_0A = first_link->half_0A();
        value_0A = u16(first_link->half_0A());
        if (first_0A == 0) goto ended;
        BLOCK(0x8010BCBC, 8);
        first_link->half_0A() = value_0A - link_step;
        second_link = self->linked_record_C0(2);
        value_0A = u16(second_link->half_0A());
        second_link->half_0A() = value_0A + link_step;
        answer = 0;
        goto finish;
    ended:
        BLOCK(0x8010BCDC, 4);
        CALL(resident_80074590(end_call_a0, end_call_a1, 0), 0x8010BCEC, 1);
        answer = 1;
    finish:
        JOIN(0x8010BCF0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::event_steps

BODY(stage_q, func_8010B8B4, stage_q::event_steps::write_point_then_await_1EE());
BODY(stage_q, func_8010B974, stage_q::event_steps::set_at_main_actor({2, 5}));
BODY(stage_q, func_8010B9CC, stage_q::event_steps::set_at_main_actor({1, 7}));
BODY(stage_q, func_8010BA24, stage_q::event_steps::raise_then_spawn());
BODY(stage_q, func_8010BB20, stage_q::event_steps::replace_and_hold_byte_1FE());
BODY(stage_q, func_8010BBFC, stage_q::event_steps::raise_past_record());
BODY(stage_q, func_8010BC9C, stage_q::event_steps::lower_and_raise_links());
