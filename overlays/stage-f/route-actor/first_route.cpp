// The route actor's first route, eleven steps through a table: it flies to route point 0 and sinks below it, flies to
// point 1, boards the carrier whose address the carrier announcement holds and rides on its tilt, jumps to point 2,
// bounces three times and switches itself to the second route.
#include "game/camera.h"
#include "overlays/stage-f/route-actor/route_actor.h"

namespace stage_f::route_actor {
namespace {

constexpr Table<u32> route_step_table{0x801095F8};
constexpr u32 step_count = 11;

constexpr u8 point_0_story = 2, point_1_story = 3, point_1_reached_story = 4, route_done_story = 7;
constexpr s16 point_0_speed = 5120, point_1_speed = 8192, point_2_speed = 4096;

// Sinking to 200 below point 0.
constexpr s16 sink_start = 2560, sink_slowing = 128, sink_least = 1024, sink_depth = 200;
constexpr u16 sunk_heading = 1024;
constexpr int sink_80041438_a1 = 1024, sink_80041438_a2 = 80;

// Riding the carrier: added to the offset along the tilt before the sum is taken off the carrier's y.
constexpr s32 ride_offset_150 = 150;
constexpr u8 carrier_keeps_waiting = 0, carrier_ends_ride = 2;

// The jump and the bounces.
constexpr s16 take_off_speed = -12800, jump_acceleration = 416, jump_speed_cap = 6144, bounce_speed_cap = 5120;
constexpr s16 bounce_speed = -6144;
constexpr s16 landings = 3;
constexpr int step_9_80041438_a1 = 0, step_9_80041438_a2 = 128;

// resident_80041718's a1 and a2 values along the route.
constexpr int value_0 = 0, value_1 = 1, value_2 = 2, value_4 = 4, value_8 = 8;

void next_step() { self->route_step() = self->route_step() + 1; }

Answer run_first() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int step{v1}, tilt{s0};
    constexpr Ref<Carrier> carrier{s1};

    ROUTINE(0x801182E8, 12) {
        frame.open();
        self = a0;
        if (self->route_step() == 0) goto table;
        BLOCK(0x80118318, 1);
        self->closing_calls_switch() = 1;
    table:
        JOIN(0x8011831C, 5);
        if (u32(step = self->route_step()) >= step_count) goto finish;
        BLOCK(0x80118330, 6);
        JUMP(route_step_table[step])
        CASE(0x80118348, 5) {
            // Waits for story step 2, then aims at point 0.
            if (story_step != point_0_story) goto finish;
            BLOCK(0x8011835C, 2);
            CALL(resident_8006E1C0(a0_8), 0x80118364, 2);
            CALL(resident_8006CBA8(self->position()), 0x8011836C, 4);
            CALL(resident_80041718(self, value_1, value_4), 0x8011837C, 15);
            RUN(0x801183B8, 0x80118428, aim_at(route_point(0)));
            BLOCK(0x80118430, 7);
            store_pitch();
            {
                const u8 next = self->route_step() + 1;
                self->speed() = point_0_speed;
                self->route_step() = next;
            }
            goto finish;
        }
        CASE(0x8011844C, 2) {
            // Flies to point 0 until its x has reached the point's.
            CALL(resident_8006CBA8(self->position()), 0x80118454, 24);
            {
                const DirectionStep move = direction_step();
                self->fine_x() += move.x;
                self->fine_y() += move.y;
                self->fine_z() += move.z;
            }
            if (self->x() < route_point(0)->x()) goto cue;
            BLOCK(0x801184B4, 14);
            self->sinking_speed() = sink_start;
            self->x() = route_point(0)->x();
            self->y() = route_point(0)->y();
            self->z() = route_point(0)->z();
            next_step();
            goto finish;
        }
        CASE(0x801184EC, 6) {
            // Sinks to 200 below point 0, its sinking speed falling to 1024 at the least.
            CALL(resident_80041438(self, sink_80041438_a1, sink_80041438_a2), 0x80118504, 8);
            v0 = s16(self->sinking_speed() - sink_slowing);
            self->sinking_speed() = v0;
            if (s32(v0) < sink_least) {
                BLOCK(0x80118524, 2);
                self->sinking_speed() = sink_least;
            }
            JOIN(0x8011852C, 11);
            self->fine_y() += s32(self->sinking_speed()) << 8;
            if (self->y() < route_point(0)->y() + sink_depth) goto cue;
            BLOCK(0x80118558, 4);
            CALL(resident_80041718(self, value_0, value_8), 0x80118568, 9);
            self->heading() = sunk_heading;
            self->y() = route_point(0)->y() + sink_depth;
            next_step();
            goto finish;
        }
        CASE(0x8011858C, 5) {
            // Waits for story step 3, then aims at point 1.
            if (story_step != point_1_story) goto finish;
            BLOCK(0x801185A0, 3);
            CALL(resident_80041718(self, value_1, value_4), 0x801185AC, 15);
            RUN(0x801185E8, 0x80118658, aim_at(route_point(1)));
            BLOCK(0x80118660, 7);
            store_pitch();
            self->speed() = point_1_speed;
            next_step();
            goto finish;
        }
        CASE(0x8011867C, 29) {
            // Flies to point 1 until its z has passed below the point's, then writes story step 4 and
            // clears the carrier announcement.
            {
                const DirectionStep move = direction_step();
                self->fine_x() += move.x;
                self->fine_y() += move.y;
                self->fine_z() += move.z;
            }
            if (self->z() >= route_point(1)->z()) goto cue;
            BLOCK(0x801186F0, 4);
            CALL(resident_80041718(self, value_2, value_4), 0x80118700, 14);
            self->x() = route_point(1)->x();
            self->y() = route_point(1)->y();
            self->z() = route_point(1)->z();
            story_step = point_1_reached_story;
            carrier_announcement = nullptr;
            next_step();
            goto finish;
        }
        CASE(0x80118738, 5) {
            // Boards the carrier once the carrier announcement holds an address.
            carrier = carrier_announcement;
            if (carrier == 0) goto finish;
            BLOCK(0x8011874C, 3);
            CALL(resident_80041718(self, value_0, value_4), 0x80118758, 9);
            self->carrier() = carrier;
            {
                const u16 carrier_z = carrier->z();  // the carrier's half first, then the actor's
                self->carrier_z_offset() = carrier_z - u16(self->z());
            }
            next_step();
            goto finish;
        }
        CASE(0x8011877C, 6) {
            // Rides at its offset along the carrier's tilt; x stays. Once the carrier's step reaches 2, the ride ends
            // and the jump is set up.
            carrier = self->carrier();
            if (carrier->carrier_step() == carrier_keeps_waiting) goto finish;
            BLOCK(0x80118794, 5);
            tilt = carrier->linked_record_C0(1)->angle_0C();
            // Each axis takes the offset along the tilt first, then the carrier's half.
            CALL(resident_sin(tilt), 0x801187A8, 11);
            {
                const s32 y_offset = (mul(self->carrier_z_offset(), v0) >> 12) + ride_offset_150;
                self->y() = u16(carrier->y()) - y_offset;
            }
            CALL(resident_cos(tilt), 0x801187D4, 11);
            {
                const s32 z_offset = mul(self->carrier_z_offset(), v0) >> 12;
                self->z() = u16(carrier->z()) - z_offset;
            }
            if (carrier->carrier_step() < carrier_ends_ride) goto finish;
            BLOCK(0x80118800, 15);
            RUN(0x8011883C, 0x801188AC, aim_at(route_point(2)));
            BLOCK(0x801188B4, 14);
            store_pitch();
            self->jump_speed() = take_off_speed;
            self->vertical_acceleration() = jump_acceleration;
            self->speed() = point_2_speed;
            record_800E8008->byte_64() = 8;  // main_actor +0x1EC
            CALL(resident_8006CBA8(self->position()), 0x801188EC, 5);
            next_step();
            goto finish;
        }
        CASE(0x80118900, 4) {
            // With a negative vertical speed: once it is no longer negative, the vertical acceleration drops to a
            // quarter, once.
            if (self->jump_speed() < 0) goto jump;
            BLOCK(0x80118910, 5);
            self->route_step() = 8;
            self->vertical_acceleration() = self->vertical_acceleration() >> 2;
        jump:
            JOIN(0x80118924, 2);
            CALL(resident_8006CBA8(self->position()), 0x8011892C, 28);
            {
                const DirectionStep move = direction_step();
                v0 = s16(self->jump_speed() + self->vertical_acceleration());
                self->jump_speed() = v0;
                self->fine_x() += move.x;
                self->fine_z() += move.z;
                self->fine_y() += move.y;
            }
            if (s32(v0) > jump_speed_cap) {
                BLOCK(0x8011899C, 2);
                self->jump_speed() = jump_speed_cap;
            }
            JOIN(0x801189A4, 11);
            self->fine_y() += s32(self->jump_speed()) << 8;
            if (route_point(2)->x() < self->x()) goto cue;
            BLOCK(0x801189D0, 5);
            CALL(resident_80041718(self, value_1, value_4), 0x801189E4, 8);
            self->x() = route_point(2)->x();
            self->route_step() = 9;
            self->z() = route_point(2)->z();
            goto finish;
        }
        ALSO(0x80118924);
        CASE(0x80118A04, 2) {
            // Under the vertical speed alone, x and z fixed, until its y reaches point 2's.
            CALL(resident_8006CBA8(self->position()), 0x80118A0C, 6);
            CALL(resident_80041438(self, step_9_80041438_a1, step_9_80041438_a2), 0x80118A24, 9);
            v0 = s16(self->jump_speed() + self->vertical_acceleration());
            self->jump_speed() = v0;
            if (s32(v0) > jump_speed_cap) {
                BLOCK(0x80118A48, 2);
                self->jump_speed() = jump_speed_cap;
            }
            JOIN(0x80118A50, 11);
            self->fine_y() += s32(self->jump_speed()) << 8;
            if (self->y() < route_point(2)->y()) goto cue;
            BLOCK(0x80118A7C, 4);
            CALL(resident_80041718(self, value_2, value_4), 0x80118A8C, 10);
            self->jump_speed() = bounce_speed;
            self->landing_counter() = 0;
            self->heading() = 0;
            self->y() = route_point(2)->y();
            next_step();
            goto finish;
        }
        CASE(0x80118AB4, 9) {
            // Bounces on point 2; the third landing ends the route.
            v0 = s16(self->jump_speed() + self->vertical_acceleration());
            self->jump_speed() = v0;
            if (s32(v0) > jump_speed_cap) {
                BLOCK(0x80118AD8, 2);
                self->jump_speed() = bounce_speed_cap;  // not the jump's cap
            }
            JOIN(0x80118AE0, 9);
            self->fine_y() += s32(self->jump_speed()) << 8;
            if (self->jump_speed() < 0) goto cue;
            BLOCK(0x80118B04, 7);
            if (self->y() < route_point(2)->y()) goto cue;
            BLOCK(0x80118B20, 8);
            self->y() = route_point(2)->y();
            if (++self->landing_counter() < landings) goto bounce_again;
            BLOCK(0x80118B40, 7);
            story_step = route_done_story;
            CALL(resident_80041718(self, value_0, value_4), 0x80118B5C, 4);
            self->route_variant() = second_route;
            self->route_step() = 0;
            goto finish;
        bounce_again:
            BLOCK(0x80118B6C, 2);
            self->jump_speed() = bounce_speed;
            goto finish;
        }
        END_JUMP

    cue:
        BLOCK(0x80118B74, 6);
        if (!cue_due()) goto finish;
        BLOCK(0x80118B8C, 3);
        CALL(resident_80074590(moving_cue_a0, moving_cue_a1, moving_cue_a2), 0x80118B98);
    finish:
        BLOCK(0x80118B98, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::route_actor

BODY(stage_f, func_801182E8, stage_f::route_actor::run_first());
