// The state actor's warp: it rises and fades out where it stands, waits hidden, is placed above a destination point,
// sinks onto it while it fades back in and turns to the reference point, and then takes its next state from its
// pattern. One step a frame, on the sub-state. Four other stages hold the same routine over their own tables.
#include "game/stage-h/state_actor.h"
#include "game/stage_objects.h"

namespace stage_h::state_actor {
namespace {

/// What differs between the stages that hold the warp: their tables in overlay data.
struct WarpTables {
    Table<u32> steps;            // by sub-state
    Table<u32> placements;       // by area_number - 10
    Table<u32> variant_a_lifts;  // by pattern, the extra lift of placement variant A
    Table<u32> variant_b_lifts;  // by pattern, the extra lift of placement variant B
    Table<u32> next_states;      // by pattern
    Array<WarpPoint> warp_point_table;
};

enum WarpStep : u8 { start, wait_for_sequence, rise, hidden, sink, finish };
constexpr u32 warp_step_count = 6;
constexpr u32 pattern_count = 6;
constexpr u8 placed_area_count = 6;

/// The pairs that resident_80041768 is given at the start, on contact, at placement and at the finish.
constexpr s32 start_a1 = 2, start_a2 = 6, contact_a1 = 3, contact_a2 = 2, placement_a1 = 4, placement_a2 = 4,
              finish_a1 = 0, finish_a2 = 6;
constexpr s32 fade_out_argument = 128, fade_in_argument = 129;
constexpr u8 bit_0x02 = 0x02;  // in Actor::flags_0D: set at the fade-out's start, cleared at the fade-in's end
constexpr u8 level_step = 8;
constexpr u16 fade_frames = 16, hidden_frames = 40;
constexpr s16 speed_step = 768, top_rise_speed = -12288, sink_start_speed = 12288;
/// Taken off the placed y before the extents; the sink moves the actor by as much.
constexpr s16 sink_depth = 360;
constexpr s16 small_lift = 100, large_lift = 200;
constexpr u32 lift_bits = 0x30;
constexpr s32 turn_step = 128;

/// The area in which the warp writes the two records' words +0x40, and the counter +0x6E that it needs first.
constexpr u8 word_area = 13;
constexpr s16 word_counter_limit = 2;
/// Below its limit the counter +0x6E gives state 6, else state 5: 3 in area 15, 2 elsewhere.
constexpr u8 area_15 = 15;
constexpr s16 area_15_counter_limit = 3, other_area_counter_limit = 2;

constexpr Ref<StateActor> self{s0};

void move_by_vertical_speed() {
    const s32 step = s16(self->vertical_speed()) * 256;
    self->fine_y() = self->fine_y() + step;
}

void set_levels(u8 level) {
    self->level_18() = level;
    self->level_1A() = level;
    self->level_19() = level;
}

void take_point(Ptr<WarpPoint> point) {
    self->x() = point->x();
    self->y() = point->y();
    self->z() = point->z();
    self->zone() = u8(point->zone_word());
}

/// The placed y less the sink's 360 and the extents' +0x86 - +0x84.
void take_sink_and_extent_off_y() {
    const s16 second = self->second_vertical_extent();
    const s16 first = self->first_vertical_extent();
    self->y() = self->y() - sink_depth - (second - first);
}

void lift_by(s32 amount) { self->y() = self->y() - amount; }

/// a0: the state actor. One frame of its warp.
Answer warp(WarpTables tables) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int sub_state{v1}, area_index{v1}, pattern{v1}, left{v0}, speed{v0}, found{v0}, next{v0};
    constexpr Int point_index{a0}, limit{v0}, word{v0};
    constexpr Ref<StatusRecord> sequence{v0};
    constexpr Ref<WordRecord> record_e0{v1};

    ROUTINE(0x8010EDF8, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (u32(sub_state) >= warp_step_count) goto done;
        BLOCK(0x8010EE1C, 7);
        JUMP(tables.steps[sub_state])
        ALSO(0x8010EE38);
        ALSO(0x8010EE58);
        ALSO(0x8010EEE4);
        ALSO(0x8010EF68);
        ALSO(0x8010F318);
        ALSO(0x8010F398);
        END_JUMP

        // ---- start: the call that starts the sequence, then the wait in the same frame ----
        BLOCK(0x8010EE38, 4);
        CALL(resident_80041768(self, start_a1, start_a2), 0x8010EE48, 6);
        self->sub_state() = self->sub_state() + 1;

        // ---- wait for the sequence bit; a touch of the main actor meanwhile writes +0x00 and calls resident_80041768
        // ----
        ENTRY(0x8010EE58, 2);
        CALL(moved(proximity_test)(self), 0x8010EE60, 2);
        if (found == 0) goto check_sequence;
        BLOCK(0x8010EE68, 5);
        self->kind_active_byte() = ActorFlag::flag_0x02;
        CALL(resident_80041768(self, contact_a1, contact_a2), 0x8010EE7C);
    check_sequence:
        BLOCK(0x8010EE7C, 7);
        sequence = self->status_record();
        if ((sequence->progress_count() & 0x8000) == 0) goto done;
        BLOCK(0x8010EE98, 3);
        CALL(resident_80074590(fade_out_argument, 0, 0), 0x8010EEA4, 16);
        self->kind_active_byte() = ActorFlag::flag_0x02;
        self->timer() = fade_frames;
        self->level_1A() = full_level;
        self->level_19() = full_level;
        self->level_18() = full_level;
        self->vertical_speed() = 0;
        {
            // The block's count leaves no room to read the flags after the sub-state's store.
            const u8 next = self->sub_state() + 1, flags = self->flags_0D();
            self->sub_state() = next;
            self->flags_0D() = flags | bit_0x02;
        }
        goto done;

        // ---- rise and fade out ----
        BLOCK(0x8010EEE4, 9);
        speed = u16(self->vertical_speed() - speed_step);
        self->vertical_speed() = speed;
        if (s16(speed) >= top_rise_speed) goto rise_on;
        BLOCK(0x8010EF08, 1);
        self->vertical_speed() = top_rise_speed;
    rise_on:
        JOIN(0x8010EF0C, 10);
        move_by_vertical_speed();
        left = u16(self->timer() - 1);
        self->timer() = left;
        if (left != 0) goto fade_out;
        BLOCK(0x8010EF34, 6);
        self->frame_flag() = 0;
        {
            const u8 next = self->sub_state() + 1;  // read ahead of the timer's store, as the count has it
            self->timer() = hidden_frames;
            self->sub_state() = next;
        }
    fade_out:
        JOIN(0x8010EF4C, 7);
        set_levels(u8(self->level_18() - level_step));
        goto done;

        // ---- hidden, then placed at the destination ----
        BLOCK(0x8010EF68, 6);
        self->frame_flag() = 0;
        if (progress_800BF809 != 0) goto done;
        BLOCK(0x8010EF80, 7);
        left = u16(self->timer() - 1);
        self->timer() = left;
        if (left != 0) goto done;
        BLOCK(0x8010EF9C, 3);
        CALL(moved(choose_warp_point)(self, self->pattern_index()), 0x8010EFA8, 7);
        point_index = v0;
        area_index = u32(area_number) - first_table_area;
        if (u32(area_index) >= placed_area_count) goto placed;
        BLOCK(0x8010EFC4, 7);
        JUMP(tables.placements[area_index])
        ALSO(0x8010EFE0);
        ALSO(0x8010F0C8);
        ALSO(0x8010F1E4);
        END_JUMP

        // Variant A: the point, its y limited by the reference point's while main_actor's +0x145 is 0, and by the
        // ground's.
        BLOCK(0x8010EFE0, 21);
        take_point(tables.warp_point_table[point_index]);
        if (main_actor->byte_145() != 0) goto variant_a_ground;
        BLOCK(0x8010F034, 7);
        limit = ref_position->y();
        if (s16(limit) >= self->y()) goto variant_a_ground;
        BLOCK(0x8010F050, 1);
        self->y() = limit;
    variant_a_ground:
        JOIN(0x8010F054, 2);
        CALL(resident_80048894(self), 0x8010F05C, 8);
        limit = ground_height;
        if (s16(limit) >= self->y()) goto variant_a_lift;
        BLOCK(0x8010F07C, 1);
        self->y() = limit;
    variant_a_lift:
        JOIN(0x8010F080, 11);
        take_sink_and_extent_off_y();
        pattern = self->pattern_index();
        if (u32(pattern) >= pattern_count) goto placed;
        BLOCK(0x8010F0AC, 7);
        JUMP(tables.variant_a_lifts[pattern])
        ALSO(0x8010F1BC);
        ALSO(0x8010F1D0);
        ALSO(0x8010F19C);
        END_JUMP

        // Variant B: as variant A without the reference point's limit.
        BLOCK(0x8010F0C8, 17);
        take_point(tables.warp_point_table[point_index]);
        CALL(resident_80048894(self), 0x8010F10C, 8);
        limit = ground_height;
        if (s16(limit) >= self->y()) goto variant_b_lift;
        BLOCK(0x8010F12C, 1);
        self->y() = limit;
    variant_b_lift:
        JOIN(0x8010F130, 11);
        take_sink_and_extent_off_y();
        pattern = self->pattern_index();
        if (u32(pattern) >= pattern_count) goto placed;
        BLOCK(0x8010F15C, 7);
        JUMP(tables.variant_b_lifts[pattern])
        ALSO(0x8010F178);
        ALSO(0x8010F19C);
        ALSO(0x8010F1BC);
        ALSO(0x8010F1D0);
        END_JUMP

        // The extra lifts: random in steps of 144 or 128, or fixed.
        BLOCK(0x8010F178, 2);
        CALL(resident_rand(), 0x8010F180, 7);
        lift_by((v0 & lift_bits) * 9);
        goto placed;
        BLOCK(0x8010F19C, 2);
        CALL(resident_rand(), 0x8010F1A4, 6);
        lift_by((v0 & lift_bits) * 8);
        goto placed;
        BLOCK(0x8010F1BC, 5);
        lift_by(small_lift);
        goto placed;
        BLOCK(0x8010F1D0, 5);
        lift_by(large_lift);
        goto placed;

        // Variant C: the point less the sink and the extents, with no ground query and no extra lift.
        BLOCK(0x8010F1E4, 20);
        {
            const Ptr<WarpPoint> point = tables.warp_point_table[point_index];
            self->x() = point->x();
            self->z() = point->z();
            const s16 y = point->y();
            const s16 second = self->second_vertical_extent();
            const s16 first = self->first_vertical_extent();
            self->y() = y - sink_depth - (second - first);
            self->zone() = u8(point->zone_word());
        }

    placed:
        JOIN(0x8010F234, 6);
        self->timer() = fade_frames;
        CALL(resident_80041768(self, placement_a1, placement_a2), 0x8010F24C, 11);
        self->sub_state() = self->sub_state() + 1;
        self->vertical_speed() = sink_start_speed;
        CALL(heading_to_ref(self), 0x8010F278, 5);
        CALL(resident_angle_approach(s16(v0), self->heading(), turn_step), 0x8010F28C, 3);
        self->heading() = v0;
        CALL(resident_80041AC0(self), 0x8010F298, 4);
        CALL(resident_80074590(fade_in_argument, 0, 0), 0x8010F2A8, 5);
        if (area_number != word_area) goto done;
        BLOCK(0x8010F2BC, 5);
        if (self->counter_6E() < word_counter_limit) goto done;
        BLOCK(0x8010F2D0, 6);
        record_e0 = self->record_E0();
        if (record_e0->word_40() != 0) goto done;
        BLOCK(0x8010F2E8, 4);
        if (scratch_1F80025B != 0) goto done;  // the two records are left alone
        BLOCK(0x8010F2F8, 8);
        word = progress_800BF860;
        self->record_E0()->word_40() = word;
        word = progress_800BF868;
        self->record_E8()->word_40() = word;
        goto done;

        // ---- sink and fade in, turning to the reference point ----
        BLOCK(0x8010F318, 7);
        speed = u16(self->vertical_speed() - speed_step);
        self->vertical_speed() = speed;
        if (s16(speed) >= 0) goto sink_on;
        BLOCK(0x8010F334, 1);
        self->vertical_speed() = 0;
    sink_on:
        JOIN(0x8010F338, 10);
        move_by_vertical_speed();
        left = u16(self->timer() - 1);
        self->timer() = left;
        if (left != 0) goto fade_in;
        BLOCK(0x8010F360, 6);
        {
            const u8 next = self->sub_state() + 1, flags = self->flags_0D();
            self->sub_state() = next;
            self->flags_0D() = flags & ~bit_0x02;
        }
    fade_in:
        JOIN(0x8010F378, 8);
        set_levels(u8(self->level_18() + level_step));
        goto turn;

        // ---- finish: the next state by the pattern ----
        BLOCK(0x8010F398, 6);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        CALL(resident_80041768(self, finish_a1, finish_a2), 0x8010F3B0, 5);
        pattern = self->pattern_index();
        if (u32(pattern) >= pattern_count) goto restart;
        BLOCK(0x8010F3C4, 7);
        JUMP(tables.next_states[pattern])
        CASE(0x8010F3E0, 2) {
            self->running_state() = RunningState::state_0;
            goto restart;
        }
        CASE(0x8010F3E8, 5) {
            if (area_number != area_15) goto other_areas;
            BLOCK(0x8010F3FC, 5);
            next = RunningState::state_6;
            if (self->counter_6E() < area_15_counter_limit) goto set_state;
            BLOCK(0x8010F410, 2);
            next = RunningState::state_5;
            goto set_state;
        other_areas:
            BLOCK(0x8010F418, 5);
            next = RunningState::state_6;
            if (self->counter_6E() < other_area_counter_limit) goto set_state;
            BLOCK(0x8010F42C, 2);
            next = RunningState::state_5;
            goto set_state;
        }
        CASE(0x8010F434, 2) {
            next = RunningState::state_2;
            goto set_state;
        }
        CASE(0x8010F43C, 1) next = RunningState::state_3;
        END_JUMP
    set_state:
        JOIN(0x8010F440, 1);
        self->running_state() = next;
    restart:
        JOIN(0x8010F444, 3);
        self->sub_state() = start;
        self->state_count() = 0;
    turn:
        JOIN(0x8010F450, 5);
        CALL(heading_to_ref(self), 0x8010F464, 5);
        CALL(resident_angle_approach(s16(v0), self->heading(), turn_step), 0x8010F478, 1);
        self->heading() = v0;
    done:
        JOIN(0x8010F47C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::state_actor

BODY(stage_h, func_8010EDF8,
     stage_h::state_actor::warp({{0x8010909C}, {0x801090B4}, {0x801090CC}, {0x801090E4}, {0x801090FC}, {0x8011EBAC}}));
BODY(stage_j, func_8010C850,
     stage_h::state_actor::warp({{0x8010903C}, {0x80109054}, {0x8010906C}, {0x80109084}, {0x8010909C}, {0x8011BA78}}));
BODY(stage_l, func_8010CD54,
     stage_h::state_actor::warp({{0x80109070}, {0x80109088}, {0x801090A0}, {0x801090B8}, {0x801090D0}, {0x8011AB28}}));
BODY(stage_m, func_8010D1F0,
     stage_h::state_actor::warp({{0x80109050}, {0x80109068}, {0x80109080}, {0x80109098}, {0x801090B0}, {0x8011A26C}}));
BODY(stage_o, func_8010E4C8,
     stage_h::state_actor::warp({{0x8010905C}, {0x80109074}, {0x8010908C}, {0x801090A4}, {0x801090BC}, {0x8011BBFC}}));
