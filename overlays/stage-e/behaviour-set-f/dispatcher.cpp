// The behaviour routine of set F: it sets the object up, keeps its linked record made and in place, and hands each
// frame to the behaviour entry of its state; pushed or thrown, it runs the push sequence, the flight or the link's
// collapse; in lifecycle 3 it hands the object to resident_8007A624.
#include "game/stage_objects.h"
#include "overlays/stage-e/behaviour-set-f/set_f.h"

namespace stage_e::set_f {
namespace {

// Jump tables indexed by the object's state, one for lifecycle 1 and one for lifecycle 2. The same
// state number can thus mean different things in the two lifecycles.
constexpr Table<u32> running_entries{0x80109B40}, pushed_or_thrown_entries{0x80109B60};
constexpr u32 pushed_or_thrown_entry_count = 12;
// With the main actor's +0x2A at 16 this kind calls resident_8007703C in place of resident_8007778C; pushed, its z is
// held below a limit.
constexpr u8 special_kind = 3, value_16 = 16;
// The z is tested against 15247 and set to one less: 15246 is left alone, and 15247 or more
// becomes 15246.
constexpr s16 special_kind_z_limit = 15247;
// Starting from 0, the fall speed reaches exactly 12288 after 16 steps of 768; the 17th gives
// 13056 and is cut back.
constexpr s16 push_speed = 9216, push_fall_step = 768, push_fall_limit = 12288;
constexpr u8 pushed_glow_phase = 2;

/// The fields of a fresh object, in the order that the set-up writes them.
void set_up_fields(Ptr<SetFObject> object) {
    // Both bytes are read before anything is written, because the set-up kind is zeroed below and
    // lives on as kind_index, and the lifecycle moves on by one.
    const u8 kind = object->set_up_kind_index();
    const u8 life = object->lifecycle_byte();
    object->extent_80() = 120;
    object->extent_82() = 240;
    object->glow_extent_84() = 60;
    object->glow_extent_86() = 60;
    object->link_value() = link_value_base;
    object->half_BC() = fixed_one;
    object->half_BA() = fixed_one;
    object->half_B8() = fixed_one;
    object->lifecycle_byte() = life + 1;
    const Ptr<SecondRecord> second = object->second_record();
    object->set_up_kind_index() = 0;
    object->kind_active_byte() = 1;
    object->contact() = 0;
    object->hold_counter() = 0;
    object->link_vertical_offset() = 0;
    object->kind_index() = kind;
    second->half_0A() = -1024;
}

// With the mark and no_link both 0, the first active call that finds byte_01 nonzero tries to make
// a record. The object starts in the waking state, with a copy of its facing flag in byte_47.
void clear_links(Ptr<SetFObject> object) {
    const u8 facing = object->facing_flag();
    object->link_mark() = 0;
    object->no_link() = 0;
    object->link() = 0;
    object->companion() = 0;
    object->state() = waking;
    object->byte_47() = facing;
}

/// Links the new record both ways and puts it in place.
void link_up(Ptr<SetFObject> object, Ptr<LinkedRecord> link) {
    link->object() = object;
    const u16 x = object->x();
    object->link() = link;
    link->x() = x;
    const u16 y = object->y();
    link->y() = y + u16(object->link_vertical_offset());
    link->z() = object->z();
    // The link value goes to the upper half, with 256 added below it: 64 becomes 4194304 + 256 =
    // 4194560.
    link->fixed_value() = (s32(object->link_value()) << 16) + 256;
    // A nonzero mark tells later active calls that the record exists, so that no second one is
    // made.
    object->link_mark() = 1;
}

// Clearing the hold counter lets the next active call pick an entry at once. The link fields are
// left alone, so a record that is still linked stays with the object.
void back_to_active(Ptr<SetFObject> object) {
    object->hold_counter() = 0;
    object->kind_active_byte() = 1;
    object->lifecycle_byte() = Lifecycle::active;
    object->state() = 0;
    object->sub_state() = 0;
    object->second_sub_state() = 0;
}

/// Falls faster; true when that is past the limit.
bool fall_faster(Ptr<SetFObject> object) {
    const u16 speed = object->fall_speed();
    object->half_4A() = 0;
    const u16 faster = speed + push_fall_step;
    object->fall_speed() = faster;
    return s16(faster) > push_fall_limit;
}

// The lifecycle is read once at the top, so a change made by a worker takes effect on the next
// call. Lifecycle 1 sees to the record first, then runs one entry by state, then moves the record
// to the object. Lifecycle 2 runs its own table and ends in a shared tail that also moves the
// record.
Answer behaviour() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SetFObject> object{s0};
    constexpr Int one{s1};
    constexpr Var<u8> life{v1}, sub_state_6{v1};
    constexpr Ref<LinkedRecord> link{v1};
    constexpr Var<u8> entry_index{v1};
    constexpr Ref<Actor> companion{v0};
    constexpr Ref<SecondRecord> second{a0};

    ROUTINE(0x801222FC, 9) {
        frame.open();
        object = a0;
        one = 1;
        life = object->lifecycle_byte();
        if (life == Lifecycle::active) goto active;
        BLOCK(0x80122320, 2);
        if (life == Lifecycle::set_up) goto set_up;
        BLOCK(0x80122328, 3);
        if (life == Lifecycle::pushed_or_thrown) goto pushed_or_thrown;
        BLOCK(0x80122334, 3);
        if (life == Lifecycle::hand_off) goto call_8007A624;
        BLOCK(0x80122340, 2);
        goto finish;

    set_up:
        BLOCK(0x80122348, 6);
        CALL(resident_80051B70(object, value_12, 20), 0x80122360, 2);
        // A nonzero answer leaves before the lifecycle is advanced, so the set-up is tried again
        // on the next call.
        if (v0 != 0) goto finish;
        BLOCK(0x80122368, 38);
        set_up_fields(object);
        // This needs set_up_fields to have run, since that is what fills kind_index; the index
        // then picks the row of the kind table.
        a1 = s16(object->kind_index());
        object->glow_counter() = 0;
        CALL(resident_80041194(object, 0, set_f_kind_table[a1]->set_up_argument(), 0), 0x80122400, 3);
        CALL(resident_8004130C(object, 1), 0x8012240C, 8);
        clear_links(object);
        goto finish;

    active:
        BLOCK(0x8012242C, 4);
        if (object->kind_index() != special_kind) goto call_8007778C;
        BLOCK(0x8012243C, 5);
        if (main_actor->byte_2A() != value_16) goto call_8007778C;
        BLOCK(0x80122450, 2);
        CALL(resident_8007703C(object), 0x80122458, 2);
        goto byte_01_test;
    call_8007778C:
        BLOCK(0x80122460, 2);
        CALL(resident_8007778C(object), 0x80122468);
    byte_01_test:
        BLOCK(0x80122468, 3);
        // A nonzero byte_01 makes sure that a record exists; zero gives the record up.
        if (object->byte_01() == 0) goto unlink;
        BLOCK(0x80122474, 3);
        // Set by the collapse, this stops a new record from being made, but resident_80051844
        // still runs.
        if (object->no_link() != 0) goto call_80051844;
        BLOCK(0x80122480, 3);
        if (object->link_mark() != 0) goto call_80051844;
        BLOCK(0x8012248C, 6);
        CALL(resident_8003116C(link_id, 0, 0), 0x801224A4, 2);
        link = v0;
        // A failed request leaves the mark at 0, so it is made again on the next active call with
        // byte_01 nonzero.
        if (v0 == 0) goto link_failed;
        BLOCK(0x801224AC, 19);
        link_up(object, link);
        goto call_80051844;
    link_failed:
        BLOCK(0x801224F8, 3);
        object->link() = 0;
        object->link_mark() = 0;
    call_80051844:
        JOIN(0x80122504, 3);
        CALL(resident_80051844(object), 0x80122510, 2);
        goto hold;

    unlink:
        BLOCK(0x80122518, 3);
        // The record is released when no_link is clear, the mark is set and the pointer is
        // nonzero; when one of these fails there is nothing to give up.
        if (object->no_link() != 0) goto hold;
        BLOCK(0x80122524, 3);
        if (object->link_mark() == 0) goto hold;
        BLOCK(0x80122530, 3);
        link = object->link();
        if (link == 0) goto hold;
        BLOCK(0x8012253C, 4);
        release_linked_record(object, link);
    hold:
        JOIN(0x8012254C, 3);
        // While the counter is nonzero no entry runs: a count of 3 skips the entries of three
        // calls. The record is still moved and the contact still cleared.
        if (object->hold_counter() == 0) goto pick_entry;
        BLOCK(0x80122558, 3);
        object->hold_counter() = object->hold_counter() - 1;
        goto follow;
    pick_entry:
        BLOCK(0x80122564, 4);
        entry_index = object->state();
        // The unsigned compare keeps the jump inside the table; a state past its end runs no entry
        // and still reaches the follow step.
        if (u32(entry_index) >= states) goto follow;
        BLOCK(0x80122574, 8);
        // The addresses listed are those of the blocks that follow, up to the wake worker. A block
        // that is added or moved needs its address here as well.
        JUMP(running_entries[entry_index], v0)
        ALSO(0x80122594);
        ALSO(0x801225A4);
        ALSO(0x80122648);
        ALSO(0x80122658);
        ALSO(0x80122668);
        ALSO(0x80122678);
        ALSO(0x80122688);
        ALSO(0x80122698);
        END_JUMP_WITH_WORD

        BLOCK(0x80122594, 2);
        CALL(next_state_chooser(object), 0x8012259C, 2);
        goto follow;

        // The wait: a companion, then a random wait, then looking around.
        BLOCK(0x801225A4, 4);
        sub_state_6 = object->sub_state();
        if (sub_state_6 == 0) goto start_wait;
        BLOCK(0x801225B4, 2);
        if (sub_state_6 == 1) goto count_wait;
        BLOCK(0x801225BC, 2);
        goto wait_glow;
    start_wait:
        BLOCK(0x801225C4, 2);
        CALL(spawn_ahead_actor(object), 0x801225CC, 2);
        CALL(resident_rand(), 0x801225D4, 10);
        {
            // The low two bits of the random number pick one of four lengths, counted in units of
            // 64 calls: a length of 2 gives 128. The largest byte, 255, gives 16320, which fits
            // the 16-bit counter.
            const u8 length = wait_lengths[v0 & 3];
            const u8 sub_state = object->sub_state();
            object->wait_counter() = u16(length << 6);
            object->sub_state() = sub_state + 1;
        }
        goto wait_glow;
    count_wait:
        BLOCK(0x801225FC, 5);
        {
            // Counting starts on the call after the one that set the length; the call that reaches
            // 0 also changes the state.
            const u16 left = u16(object->wait_counter() - 1);
            object->wait_counter() = left;
            if (left != 0) goto wait_glow;
        }
        BLOCK(0x80122610, 7);
        companion = object->companion();
        object->state() = looking_around;
        object->sub_state() = 0;
        object->second_sub_state() = 0;
        // There may be no companion, as the pointer starts at 0, so it is tested before its
        // lifecycle is written.
        if (companion == 0) goto wait_glow;
        BLOCK(0x8012262C, 3);
        companion->lifecycle_byte() = Life::ended;
    wait_glow:
        JOIN(0x80122638, 2);
        CALL(phase_step(object), 0x80122640, 2);
        goto follow;

        BLOCK(0x80122648, 2);
        CALL(look_around_worker(object), 0x80122650, 2);
        goto follow;
        BLOCK(0x80122658, 2);
        CALL(patrol_worker(object), 0x80122660, 2);
        goto follow;
        BLOCK(0x80122668, 2);
        CALL(decision_worker(object), 0x80122670, 2);
        goto follow;
        BLOCK(0x80122678, 2);
        CALL(run_worker(object), 0x80122680, 2);
        goto follow;
        BLOCK(0x80122688, 2);
        CALL(extend_worker(object), 0x80122690, 2);
        goto follow;
        BLOCK(0x80122698, 2);
        CALL(wake_worker(object), 0x801226A0);

    follow:
        BLOCK(0x801226A0, 3);
        // Read again because the entry may have released or replaced the record, and because v1
        // has had other uses since.
        link = object->link();
        if (link == 0) goto followed;
        BLOCK(0x801226AC, 12);
        place_link(link, object);
    followed:
        JOIN(0x801226DC, 3);
        // Cleared after the entry has run, so that the entry still sees a contact noted since the
        // previous call.
        object->contact() = 0;
        goto finish;

    pushed_or_thrown:
        BLOCK(0x801226E8, 4);
        CALL(resident_8007778C(object), 0x801226F8, 3);
        entry_index = object->state();
        // States of 12 and more go straight to the tail. So do those whose table entry is
        // 0x801229BC, which is the tail's own address.
        if (u32(entry_index) >= pushed_or_thrown_entry_count) goto lifecycle_2_tail;
        BLOCK(0x80122704, 9);
        JUMP(pushed_or_thrown_entries[entry_index], v0)
        ALSO(0x80122728);
        ALSO(0x80122748);
        ALSO(0x80122960);
        ALSO(0x801229A4);
        ALSO(0x801229B4);
        ALSO(0x801229BC);
        END_JUMP_WITH_WORD

        BLOCK(0x80122728, 8);
        back_to_active(object);
        goto lifecycle_2_tail;

        // The push sequence: face and start, then be pushed and fall each frame, then finish.
        BLOCK(0x80122748, 3);
        sub_state_6 = object->sub_state();
        if (sub_state_6 == 0) goto start_push;
        BLOCK(0x80122754, 3);
        if (sub_state_6 == 1) goto push;
        BLOCK(0x80122760, 3);
        if (sub_state_6 == 2) goto finish_push;
        BLOCK(0x8012276C, 2);
        goto lifecycle_2_tail;
    start_push:
        BLOCK(0x80122774, 7);
        CALL(resident_turn_direction(object->heading(), object->base_heading(), 0), 0x80122790, 4);
        // This facing holds for the calls in which the push is gated off; a push that goes ahead
        // overwrites it from the main actor's direction flag.
        object->facing_flag() = v0;
        CALL(resident_8004130C(object, 0), 0x801227A0, 6);
        second = object->second_record();
        object->glow_phase() = pushed_glow_phase;
        CALL(resident_80051B04(second, value_12, value_45), 0x801227B8, 6);
        {
            const u8 sub_state = object->sub_state();
            object->glow_counter() = 0;
            object->sub_state() = sub_state + 1;
        }
        CALL(resident_80026100(4), 0x801227D0, 1);
        // Must be cleared before control runs on into the push below, which already adds to it in
        // this same call.
        object->fall_speed() = 0;
    push:
        JOIN(0x801227D4, 4);
        // Either nonzero byte holds the object still for this call, while the glow goes on.
        if (object_gate_byte != 0) goto push_glow;
        BLOCK(0x801227E4, 4);
        if (progress_800BF841 != 0) goto push_glow;
        BLOCK(0x801227F4, 4);
        // The sign of the speed and the facing flag are set together: a nonzero direction gives
        // -9216 and facing 1, zero gives 9216 and facing 0. They are set anew on each pushed call,
        // so the push follows the main actor if it turns.
        if (main_actor->direction_flag() == 0) goto push_speed_positive;
        BLOCK(0x80122804, 5);
        object->speed() = -push_speed;
        object->facing_flag() = 1;
        goto pushing;
    push_speed_positive:
        BLOCK(0x80122818, 3);
        object->speed() = push_speed;
        object->facing_flag() = 0;
    pushing:
        JOIN(0x80122824, 3);
        CALL(resident_8004130C(object, 0), 0x80122830, 3);
        CALL(resident_80041A1C(object, 0), 0x8012283C, 4);
        if (object->kind_index() != special_kind) goto pushed_along;
        BLOCK(0x8012284C, 4);
        // Runs after the calls that take the object along and before the remaining position calls,
        // so these work with the limited z.
        if (object->z() < special_kind_z_limit) goto pushed_along;
        BLOCK(0x8012285C, 2);
        object->z() = special_kind_z_limit - 1;
    pushed_along:
        JOIN(0x80122864, 4);
        CALL(resident_8004954C(object, object->extent_80(), -90), 0x80122874, 2);
        CALL(resident_80041AC0(object), 0x8012287C, 10);
        main_actor->byte_2A() = object->byte_2A();
        // The object is put 8 further along y, the way a positive fall speed moves it, before
        // resident_80041938 and the contact test.
        object->y() = u16(object->y()) + 8;
        CALL(resident_80041938(object, 0, 0), 0x801228A4, 3);
        // The tail cleared this flag at the end of the previous call, so a nonzero value is a
        // contact noted since then. It stops the fall and skips the vertical move.
        if (object->contact() == 0) goto falling;
        BLOCK(0x801228B0, 2);
        object->fall_speed() = 0;
        goto push_glow;
    falling:
        BLOCK(0x801228B8, 9);
        if (!fall_faster(object)) goto fall_added;
        BLOCK(0x801228DC, 2);
        object->fall_speed() = push_fall_limit;
    fall_added:
        JOIN(0x801228E4, 5);
        {
            const s16 speed = object->fall_speed();
            const s32 y = object->fine_y();
            // The speed is scaled by 256 into the fine position: 768 adds 196608.
            object->fine_y() = y + (s32(speed) << 8);
        }
    push_glow:
        JOIN(0x801228F8, 2);
        CALL(phase_step(object), 0x80122900, 9);
        {
            const u16 g = object->second_record()->glow_component_3A();
            // Ties the glow's extent to its colour component: 4096 gives 102400 >> 10 = 100, and
            // 1024 gives 25. It is read after phase_step, so it uses this call's value.
            const u16 extent = (25 * s32(g)) >> 10;
            object->glow_extent_84() = extent;
            object->glow_extent_86() = extent;
        }
        goto lifecycle_2_tail;
    finish_push:
        BLOCK(0x80122924, 10);
        second = object->second_record();
        object->half_BC() = fixed_one;
        object->half_BA() = fixed_one;
        object->half_B8() = fixed_one;
        CALL(resident_80051B04(second, value_12, value_47), 0x8012294C, 5);
        {
            const u8 sub_state = object->sub_state();
            object->glow_counter() = 0;
            // The sub-state becomes 3, which the tests at the head of the sequence do not match,
            // so later calls in this state go straight to the tail.
            object->sub_state() = sub_state + 1;
        }
        goto lifecycle_2_tail;

        // The flight check: ended at once when resident_80080750 answers nonzero, else the flight.
        BLOCK(0x80122960, 4);
        CALL(resident_80080750(object, 0, 0), 0x80122970, 2);
        if (v0 == 0) goto take_flight;
        BLOCK(0x80122978, 3);
        link = object->link();
        // The record is released before the hand-off, because lifecycle 3 does not deal with it.
        if (link == 0) goto ended;
        BLOCK(0x80122984, 4);
        release_linked_record(object, link);
    ended:
        JOIN(0x80122994, 3);
        object->lifecycle_byte() = Lifecycle::hand_off;
        goto lifecycle_2_tail;
    take_flight:
        BLOCK(0x801229A0, 1);
        // Control runs on into the flight block at 0x801229A4, which is a jump target of its own,
        // so the flight can also be entered without this check.
        object->state() = 2;
        JOIN(0x801229A4, 2);
        CALL(flight_worker(object), 0x801229AC, 2);
        goto lifecycle_2_tail;

        BLOCK(0x801229B4, 2);
        CALL(collapse_worker(object), 0x801229BC);

    lifecycle_2_tail:
        BLOCK(0x801229BC, 4);
        {
            // The contact is cleared on every lifecycle-2 call, but a zero byte_01 skips both
            // resident_80051844 and the move of the record.
            const u8 value_01 = object->byte_01();
            object->contact() = 0;
            if (value_01 == 0) goto finish;
        }
        BLOCK(0x801229CC, 2);
        CALL(resident_80051844(object), 0x801229D4, 3);
        // Read here and not earlier, because the flight and the collapse can drop the record
        // during this same call.
        link = object->link();
        if (link == 0) goto finish;
        BLOCK(0x801229E0, 12);
        place_link(link, object);
        goto finish;

    call_8007A624:
        // Lifecycle 3 does no more than this call on each frame. Workers that choose it must have
        // given up the record beforehand, as the flight does at its launch.
        BLOCK(0x80122A10, 2);
        CALL(resident_8007A624(object), 0x80122A18);
    finish:
        BLOCK(0x80122A18, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_f

BODY(stage_e, func_801222FC, stage_e::set_f::behaviour());
