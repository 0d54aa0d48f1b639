// The morph actor's closing sequence after the last capture: effects, its three halves +0xB8 to +0xBC ramped down to
// zero, the main actor put at the area's stored place with the morph actor 1000 from it along -y, a move back along +y
// with a falling speed, and the follow-up actor that it spawns.
#include "game/area_places.h"
#include "game/stage-f/support.h"
#include "game/stage_objects.h"
#include "overlays/stage-h/morph-actor/morph_actor.h"

namespace stage_h::morph_actor {
namespace {

/// What the copies of the sequence in other stage overlays find at addresses of their own.
struct ClosingPlaces {
    Routine morph_step;
    Table<u32> steps;                        // code address per sub-state
    Table<u32> first_effect, second_effect;  // effect id per area from the first tabled one
    Table<s16> ramp_end_id;                  // the s16 id of sub-state 2's resident_80040C00, per area
    Address area_15_state_table;
    Routine completion_driver;  // the follow-up actor's behaviour everywhere but in area 15
};

constexpr u32 sub_state_count = 11;
constexpr u8 area_10 = 10, area_13 = 13, area_14 = 14, area_15 = 15;

/// In area 14 the main actor is put at the place record 16 bytes further on.
constexpr u32 area_14_place_offset = AreaPlace::size;

constexpr u8 area_10_progress_value = 6, area_13_progress_value = 5;

constexpr u16 first_effect_wait = 30, ramp_wait = 60, second_effect_wait = 20, spawn_wait = 5;
constexpr s32 first_effect_value = -80, second_effect_value = -30;
constexpr s32 first_effect_call = 132, second_effect_call = 133;
constexpr s16 ramp_step = 128, set_halves = 2048;
constexpr u8 captured_main_state = 3;
constexpr u8 area_15_gate = 1;  // object_gate_byte once the move ends in area 15
/// The main state and state that the main actor is given at its place, and the object state that it changes to.
constexpr u8 placed_main_state = 4, placed_state = 33;
constexpr s32 placed_object_state = 196;
/// What the main actor's y half gains when its s16 +0x17E is negative.
constexpr s16 negative_17E_offset = 70;
/// The morph actor starts this far from the main actor along -y and moves back along +y with a speed that falls to
/// nothing.
constexpr s16 start_along_minus_y = 1000, move_start_speed = 12288, move_speed_loss = 512;
constexpr u8 state_table_started = 2;
constexpr u8 state_table_ended = 255;
/// The follow-up actors: the area completion object, and in area 15 another object class.
constexpr s32 follow_up_a1 = 3, completion_a2 = 5, completion_a3 = 3, area_15_a2 = 3, area_15_a3 = 36;
constexpr Routine shaking_object_behaviour{0x80117FA4};
constexpr s32 byte_2A_mask = 127, byte_147_shift = 8;

constexpr Ref<MorphActor> actor{s0};

/// A place's coordinate as a 16.16 word.
s32 placed_word(Cell<s16> coordinate) { return s32(u32(u16(coordinate)) << 16); }

/// a0: the morph actor. One frame of the closing sequence.
Answer closing_step(ClosingPlaces places) {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> captured{s2};
    // The sequence has no result: v0 keeps what its last call left, so its own values stay out of it.
    constexpr Int main_address{s1}, sub_state{v1}, left{v1}, half{v1}, speed{v1}, area{v1};
    constexpr Ref<AreaPlace> place{v1};
    constexpr Ref<Actor> follow_up{v0};

    ROUTINE(0x8011968C, 13) {
        frame.open();
        actor = a0;
        main_address = main_actor.address;
        captured = captured_actor_ptr;
        sub_state = actor->sub_state();
        if (u32(sub_state) >= sub_state_count) goto out;
        BLOCK(0x801196C0, 8);
        JUMP(places.steps[sub_state])
        ALSO(0x801196E0);
        ALSO(0x8011971C);
        ALSO(0x80119788);
        ALSO(0x80119840);
        ALSO(0x80119970);
        ALSO(0x80119A0C);
        ALSO(0x80119A64);
        ALSO(0x80119B14);
        ALSO(0x80119B4C);
        ALSO(0x80119B28);
        END_JUMP

        // ---- 0: wait for the morph sequence, then the captured actor's main state 3 ----
        BLOCK(0x801196E0, 2);
        CALL(places.morph_step(actor), 0x801196E8, 2);
        if (v0 == 0) goto out;
        BLOCK(0x801196F0, 3);
        CALL(resident_8004D298(s32(area_number) - area_10), 0x801196FC, 8);
        captured->main_state() = captured_main_state;
        actor->wait_timer() = first_effect_wait;
        actor->sub_state() = actor->sub_state() + 1;
        goto out;

        // ---- 1: the first effect ----
        BLOCK(0x8011971C, 6);
        left = u16(actor->wait_timer() - 1);
        actor->wait_timer() = left;
        if (left != 0) goto out;
        BLOCK(0x80119734, 12);
        actor->wait_timer() = ramp_wait;
        CALL(resident_8003116C(places.first_effect[s32(area_number) - area_10], actor->position(), first_effect_value),
             0x80119764, 7);
        actor->sub_state() = actor->sub_state() + 1;
        CALL(resident_80074590(first_effect_call, 0, 0), 0x80119780, 2);
        goto out;

        // ---- 2: +0xB8 ramps down to zero ----
        BLOCK(0x80119788, 6);
        half = u16(actor->half_B8() - ramp_step);
        actor->half_B8() = half;
        if (s16(half) >= 0) goto ramped_down;
        BLOCK(0x801197A0, 1);
        actor->half_B8() = 0;
    ramped_down:
        JOIN(0x801197A4, 9);
        left = u16(actor->wait_timer() - 1);
        actor->wait_timer() = left;
        actor->half_BC() = actor->half_B8();
        actor->half_BA() = actor->half_B8();
        if (left != 0) goto out;
        BLOCK(0x801197C8, 13);
        actor->sub_state() = actor->sub_state() + 1;
        s0 = progress_page;
        s1 = area_number.address;
        CALL(resident_80040C00(places.ramp_end_id[s32(area_number) - area_10]), 0x801197FC, 4);
        area = area_number;
        if (area != area_10) goto not_area_10;
        BLOCK(0x8011980C, 3);
        progress_800BF9F9 = area_10_progress_value;
        goto gate;
    not_area_10:
        BLOCK(0x80119818, 2);
        if (area != area_13) goto gate;
        BLOCK(0x80119820, 2);
        progress_800BF9D7 = area_13_progress_value;
    gate:
        JOIN(0x80119828, 6);
        object_gate_byte = object_gate_2;
        goto out;

        // ---- 3: wait, then the main actor at the area's place and the morph actor 1000 along -y from it ----
        BLOCK(0x80119840, 2);
        CALL(resident_80042728(), 0x80119848, 2);
        if (v0 == 0) goto out;
        BLOCK(0x80119850, 12);
        proximity_byte = 0;
        progress_800BF841 = 0;
        place = place_table[area_number];
        if (area_number != area_14) goto place_found;
        BLOCK(0x80119880, 1);
        v1 = v1 + area_14_place_offset;
    place_found:
        JOIN(0x80119884, 8);
        main_actor->fine_x() = placed_word(place->x());
        if (main_actor->half_17E() >= 0) goto y_placed;
        BLOCK(0x801198A4, 7);
        main_actor->fine_y() = placed_word(place->y());
        main_actor->y() = main_actor->y() + negative_17E_offset;
        goto placed_z;
    y_placed:
        BLOCK(0x801198C0, 3);
        main_actor->fine_y() = placed_word(place->y());
    placed_z:
        JOIN(0x801198CC, 20);
        main_actor->fine_z() = placed_word(place->z());
        main_actor->main_state() = placed_main_state;
        main_actor->state() = placed_state;
        main_actor->sub_state() = 0;
        main_actor->byte_07() = 0;
        main_actor->byte_2A() = place->w() & byte_2A_mask;
        main_actor->byte_147() = (place->w() >> byte_147_shift) & 1;
        CALL(resident_object_change_state(main_actor, placed_object_state, 0), 0x8011991C, 2);
        CALL(resident_80055D5C(main_actor), 0x80119924, 2);
        CALL(resident_80055284(main_actor), 0x8011992C, 17);
        actor->x() = main_actor->x();
        actor->y() = main_actor->y() - start_along_minus_y;
        actor->z() = main_actor->z();
        actor->vertical_speed() = move_start_speed;
        actor->half_B8() = set_halves;
        actor->half_BC() = set_halves;
        actor->half_BA() = set_halves;
        actor->sub_state() = actor->sub_state() + 1;
        goto out;

        // ---- 4: the move along +y, slowing to a stop ----
        BLOCK(0x80119970, 6);
        speed = u16(actor->vertical_speed() - move_speed_loss);
        actor->vertical_speed() = speed;
        if (s16(speed) >= 0) goto move_y;
        BLOCK(0x80119988, 4);
        actor->vertical_speed() = 0;
        if (area_number != area_15) goto move_done;
        BLOCK(0x80119998, 10);
        object_gate_byte = area_15_gate;
        CALL(resident_object_set_state_table(actor, 0, places.area_15_state_table), 0x801199C0, 7);
        actor->state_table_marker() = state_table_started;
        actor->sub_state() = 10;
        goto move_y;
    move_done:
        BLOCK(0x801199DC, 5);
        actor->wait_timer() = second_effect_wait;
        actor->sub_state() = actor->sub_state() + 1;
    move_y:
        JOIN(0x801199F0, 7);
        {
            const s32 height = actor->fine_y();
            const s32 speed_now = actor->vertical_speed();
            actor->fine_y() = height + s32(u32(speed_now) << 8);
        }
        goto out;

        // ---- 5: the second effect ----
        BLOCK(0x80119A0C, 6);
        left = u16(actor->wait_timer() - 1);
        actor->wait_timer() = left;
        if (left != 0) goto out;
        BLOCK(0x80119A24, 6);
        CALL(
            resident_8003116C(places.second_effect[s32(area_number) - area_10], actor->position(), second_effect_value),
            0x80119A3C, 4);
        CALL(resident_80074590(second_effect_call, 0, 0), 0x80119A4C, 6);
        actor->wait_timer() = spawn_wait;
        actor->sub_state() = actor->sub_state() + 1;
        goto out;

        // ---- 6: the follow-up actor ----
        BLOCK(0x80119A64, 8);
        actor->contact_steps_off() = 1;
        left = u16(actor->wait_timer() - 1);
        actor->wait_timer() = left;
        if (left != 0) goto out;
        BLOCK(0x80119A84, 6);
        actor->sub_state() = actor->sub_state() + 1;
        if (area_number == area_15) goto area_15_spawn;
        BLOCK(0x80119A9C, 6);
        CALL(resident_actor_alloc(0, follow_up_a1, completion_a2, completion_a3), 0x80119AB4, 2);
        if (follow_up == 0) goto out;
        BLOCK(0x80119ABC, 10);
        follow_up->behaviour() = places.completion_driver;
        follow_up->x() = actor->x();
        follow_up->y() = actor->y();
        follow_up->z() = actor->z();
        goto out;
    area_15_spawn:
        BLOCK(0x80119AE4, 6);
        CALL(resident_actor_alloc(0, follow_up_a1, area_15_a2, area_15_a3), 0x80119AFC, 2);
        if (follow_up == 0) goto out;
        BLOCK(0x80119B04, 4);
        follow_up->behaviour() = shaking_object_behaviour;
        goto out;

        // ---- 7: the end ----
        BLOCK(0x80119B14, 5);
        actor->contact_steps_off() = 1;
        actor->main_state() = Life::removal;
        goto out;

        // ---- 10: area 15's state table, then on to the second effect ----
        BLOCK(0x80119B28, 2);
        CALL(resident_80041098(actor), 0x80119B30, 4);
        if (actor->state_table_marker() != state_table_ended) goto out;
        BLOCK(0x80119B40, 3);
        actor->wait_timer() = second_effect_wait;
        actor->sub_state() = 5;
    out:
        JOIN(0x80119B4C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::morph_actor

BODY(stage_h, func_8011968C,
     stage_h::morph_actor::closing_step(
         {::morph_step, {0x801092F4}, {0x80129090}, {0x801290A8}, {0x801290C0}, 0x80128EB0, {0x80118C98}}));
BODY(stage_j, func_8011738C,
     stage_h::morph_actor::closing_step(
         {{0x8011636C}, {0x801092E8}, {0x80127134}, {0x8012714C}, {0x80127164}, 0x80126F54, {0x80116998}}));
BODY(stage_l, func_80116714,
     stage_h::morph_actor::closing_step(
         {{0x801156F4}, {0x801092DC}, {0x801253D0}, {0x801253E8}, {0x80125400}, 0x801251F0, {0x80115D20}}));
BODY(stage_m, func_80115EEC,
     stage_h::morph_actor::closing_step(
         {{0x80114ECC}, {0x80109290}, {0x801245D0}, {0x801245E8}, {0x80124600}, 0x801243F0, {0x801154F8}}));
BODY(stage_v, func_80116404,
     stage_h::morph_actor::closing_step(
         {{0x801153E4}, {0x801092A8}, {0x80126114}, {0x8012612C}, {0x80126144}, 0x80125F34, {0x80115A10}}));
