// The steps of stage Q's event, which its state table calls with the acting record in a0. Each answers 1 once its step
// is done and 0 to be called again next frame; a step of several frames keeps its phase in step_byte and counts
// frames in timer. They write a point and halves near the end of the main actor, raise, replace and end the records
// that the steps spawn, and turn a pair of linked parts until the first one's angle +0x0A is 0.
#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/stage_objects.h"

namespace stage_q::event_steps {
namespace {

using namespace stage_objects;

/// The main actor's halves +0x1F6 and +0x1F8 that the steps set; +0x1F4 they set to a multiple of the s16 at
/// 0x801003F8.
constexpr s16 event_value_1F6 = 128, event_value_1F8 = 1024;

/// The records that the steps spawn at the acting record, replacing one another in spawned_object_ptr_b.
constexpr s32 spawn_id_2560 = 2560, spawn_id_2561 = 2561;

/// The game writes through the spawn words untested; after a failed spawn they hold 0, and its writes would land in
/// low memory. Those writes are left out, and nothing else changes.
bool spawned(Ptr<EffectActor> record) { return word(record) != 0; }

/// One frame of the step's countdown, left in `left`: true in the frame in which it runs below 0.
bool count_down(Ptr<Actor> self, Int left) {
    left = u16(self->timer()) - 1;
    self->timer() = left;
    return s16(left) == -1;
}

/// (record): writes the record's position, with y plus 320 and z less 400, to the main actor's +0x1C2 point and
/// three of its halves; then waits until the main actor's byte +0x1EE reads 3.
Answer write_point_then_await_1EE() {
    constexpr s16 point_y_offset = 320, point_z_offset = 400;
    constexpr s32 factor_1F4 = 5;
    enum Phase : u8 { writing, awaiting_1EE };
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Ref<Record800E8008> writes_base{v1};
    constexpr Int phase{v1}, base{a0}, answer{v0};

    ROUTINE(0x8010B8B4, 8) {
        frame.open();
        self = a0;
        phase = self->step_byte();
        answer = 1;
        if (phase == writing) goto write_point;
        BLOCK(0x8010B8D4, 2);
        if (phase == awaiting_1EE) goto await_1EE;
        BLOCK(0x8010B8DC, 2);
        goto not_done;
    write_point:
        BLOCK(0x8010B8E4, 3);
        self->step_byte() = awaiting_1EE;
        CALL(resident_8006E1C0(a0_1), 0x8010B8F0, 23);
        writes_base = record_800E8008;
        writes_base->half_6E() = event_value_1F6;
        base = resident_801003F8;
        writes_base->half_70() = event_value_1F8;
        writes_base->half_6C() = base * factor_1F4;
        writes_base->point_38()->x() = self->x();
        writes_base->point_38()->y() = self->y() + point_y_offset;
        writes_base->point_38()->z() = self->z() - point_z_offset;
        goto not_done;
    await_1EE:
        BLOCK(0x8010B94C, 5);
        if (record_800E8008->byte_66() == Byte66::bits_0_and_1) goto finish;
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
    constexpr Int base{a0}, value_1F4{v0};

    ROUTINE(0x8010B974, 18) {
        frame.open();
        writes_base = record_800E8008;
        writes_base->byte_64() = setting.value_1EC;
        writes_base->half_6E() = event_value_1F6;
        base = resident_801003F8;
        writes_base->half_70() = event_value_1F8;
        value_1F4 = base * setting.factor_1F4;
        writes_base->half_6C() = value_1F4;
        CALL(resident_8006CBA8(main_actor->position()), 0x8010B9BC, 4);
        return frame.ret(1);
    }
}

/// (record): raises the first spawned record's +0x30 for ten frames, then spawns another at the record and waits
/// thirty frames more.
Answer raise_then_spawn() {
    constexpr s16 raise_frames = 10, wait_frames = 30, raise_step = 16;
    enum Phase : u8 { starting, raising, waiting };
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Ref<EffectActor> first{a0};
    constexpr Int phase{v1}, raising_phase{a1}, left{v0}, last_left{v1}, answer{v0};

    ROUTINE(0x8010BA24, 12) {
        frame.open();
        self = a0;
        s1 = progress_flags;
        raising_phase = raising;
        phase = self->step_byte();
        first = spawned_object_ptr_a;
        if (phase == raising_phase) goto raise;
        RUN(0x8010BA54, 0x8010BA74, section::pass_short_tree_of_three(phase));
        if (phase == waiting) goto wait;
        if (phase != starting) goto not_done;
        BLOCK(0x8010BA7C, 4);
        self->step_byte() = raising;
        self->timer() = raise_frames;
        goto not_done;
    raise:
        BLOCK(0x8010BA8C, 8);
        {
            const bool counted = count_down(self, left);
            a1 = self->position();
            if (!counted) goto raise_first;
        }
        BLOCK(0x8010BAAC, 6);
        ++self->step_byte();
        CALL(resident_8003116C(spawn_id_2560, word(a1), 0), 0x8010BAC4, 4);
        spawned_object_ptr_b = v0;
        self->timer() = wait_frames;
        goto not_done;
    raise_first:
        BLOCK(0x8010BAD4, 5);
        if (spawned(first)) first->half_30() += raise_step;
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

/// (record): ends the latest spawned record and spawns another in its place with a call of resident_80074590, then
/// holds the main actor's byte +0x1FE at 1 for ninety frames and ends the new one too.
Answer replace_and_hold_byte_76() {
    constexpr s16 hold_frames = 90;
    constexpr s32 replace_call_a0 = 55, replace_call_a1 = -20;
    enum Phase : u8 { replacing, holding };
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<Actor> self{s1};
    constexpr Ref<EffectActor> previous{v1}, latest{a0};
    constexpr Int phase{v1}, answer{v0};

    ROUTINE(0x8010BB20, 9) {
        frame.open();
        self = a0;
        phase = self->step_byte();
        answer = 1;
        if (phase == replacing) goto replace;
        BLOCK(0x8010BB44, 2);
        if (phase == holding) goto hold;
        BLOCK(0x8010BB4C, 2);
        goto not_done;
    replace:
        BLOCK(0x8010BB54, 12);
        s0 = progress_flags;
        self->step_byte() = holding;
        record_800E8008->byte_76() = 1;
        previous = spawned_object_ptr_b;
        if (spawned(previous)) previous->main_state() = Life::ending;
        CALL(resident_8003116C(spawn_id_2561, word(self->position()), 0), 0x8010BB84, 5);
        spawned_object_ptr_b = v0;
        CALL(resident_80074590(replace_call_a0, replace_call_a1, 0), 0x8010BB98, 3);
        self->timer() = hold_frames;
        goto not_done;
    hold:
        BLOCK(0x8010BBA4, 8);
        if (!count_down(self, v0)) goto not_done;
        BLOCK(0x8010BBC4, 8);
        record_800E8008->byte_76() = 0;
        latest = spawned_object_ptr_b;
        if (spawned(latest)) latest->main_state() = Life::ending;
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

/// (record): raises the first spawned record's +0x30 a little each frame until it passes the record's z, then sets its
/// byte +4 to 2 with a call of resident_80074590 and goes on raising it until that byte reads 3.
Answer raise_past_record() {
    constexpr s16 raise_step = 32;
    constexpr s32 pass_call = 55, pass_call_second = 22;
    enum Phase : u8 { raising, ending };
    constexpr Frame frame{24, 16, ra, s0};
    constexpr Ref<Actor> self{a0};
    constexpr Ref<EffectActor> first{s0};
    constexpr Int phase{v1}, raised{v1}, record_z{v0}, answer{v0};

    ROUTINE(0x8010BBFC, 8) {
        frame.open();
        phase = self->step_byte();
        first = spawned_object_ptr_a;
        answer = 1;
        if (phase == raising) goto raise;
        BLOCK(0x8010BC1C, 2);
        if (phase == ending) goto await_end;
        BLOCK(0x8010BC24, 2);
        answer = 0;
        goto finish;
    raise:
        BLOCK(0x8010BC2C, 6);
        raised = first->half_30();
        record_z = self->z();
        answer = record_z < raised;
        if (answer == 0) goto raise_first;
        BLOCK(0x8010BC44, 7);
        self->step_byte() = ending;
        if (spawned(first)) first->main_state() = Life::state_2;
        CALL(resident_80074590(pass_call, pass_call_second, 0), 0x8010BC60, 2);
        goto raise_first;
    await_end:
        BLOCK(0x8010BC68, 4);
        answer = 1;
        if (first->main_state() == Life::ending) goto finish;
    raise_first:
        BLOCK(0x8010BC78, 5);
        if (spawned(first)) first->half_30() += raise_step;
        answer = 0;
    finish:
        JOIN(0x8010BC8C, 4);
        return frame.ret();
    }
}

/// (record): lowers the u16 +0x0A of the first linked record by 64 and raises the second's by 64 a call; once the
/// first is 0, calls resident_80074590 and answers 1.
Answer lower_and_raise_links() {
    constexpr s16 turn_step = 64;
    constexpr s32 end_call = 24, end_call_second = -12;
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> self{a0};
    constexpr Ref<Part> first_link{a1}, second_link{a0};
    constexpr Int angle{v0}, turned{v1}, answer{v0};

    ROUTINE(0x8010BC9C, 8) {
        frame.open();
        first_link = self->part(1);
        angle = first_link->angle_0A();
        turned = u16(first_link->angle_0A());
        if (angle == 0) goto ended;
        BLOCK(0x8010BCBC, 8);
        first_link->angle_0A() = turned - turn_step;
        second_link = self->part(2);
        turned = u16(second_link->angle_0A());
        second_link->angle_0A() = turned + turn_step;
        answer = 0;
        goto finish;
    ended:
        BLOCK(0x8010BCDC, 4);
        CALL(resident_80074590(end_call, end_call_second, 0), 0x8010BCEC, 1);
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
BODY(stage_q, func_8010B9CC, stage_q::event_steps::set_at_main_actor({stage_objects::record_mode_1, 7}));
BODY(stage_q, func_8010BA24, stage_q::event_steps::raise_then_spawn());
BODY(stage_q, func_8010BB20, stage_q::event_steps::replace_and_hold_byte_76());
BODY(stage_q, func_8010BBFC, stage_q::event_steps::raise_past_record());
BODY(stage_q, func_8010BC9C, stage_q::event_steps::lower_and_raise_links());
