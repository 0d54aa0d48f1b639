// The trail's behaviour routine, its set-up and its spawner. The emitter drops its first segment in its first
// running frame and one every five frames after; segments stay where they were dropped and grow. A held frame moves and
// ages nothing.
#include "overlays/stage-j/trail/trail.h"

#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/objects.h"
#include "game/stage-j/routines.h"
#include "game/stage_objects.h"

namespace stage_j::trail {
namespace {

constexpr Routine trail_behaviour{0x80118158}, set_up_trail{0x80118038};
constexpr u32 segment_model_data = 0x8011BFB4;

/// The record at target_record_ptr: the emitter ends when the u16 at its +4 is 258.
struct TargetRecord : Record {
    FIELD(u16, half_04, 0x04)
};
constexpr u16 target_end_value = 258;

constexpr u8 trail_kind = 73;
/// What the spawner asks of the resident allocator.
constexpr s32 alloc_argument = 2;

// The emitter.
constexpr s16 emitter_speed = 0x2000;
constexpr u16 drop_interval = 5;
constexpr s16 segments_in_trail = 20, final_obstacle_hit = 6;
constexpr u16 emitter_lower = 40, emitter_upper = 120;
/// Where the emitter starts, from the parent's transform block.
constexpr s16 launch_offset_x = 150, launch_offset_y = -20, launch_offset_z = 0;

// A segment, by its number: sizes from the number up to 16, scale factors +0x54 and +0x56 from the number up to 512.
constexpr s32 largest_sized_number = 16, scale_limit = 512;
constexpr s32 first_size = 40, size_gap = 40;
/// What +0x80 adds to eight times the capped number; +0x82 is twice that sum.
constexpr s32 half_80_addend = 40;
constexpr u8 segment_byte_0b = 22, segment_byte_0d = 1;
/// Values that a segment stores in its kind/active byte +0.
constexpr u8 segment_set_up_value = 1, segment_aged_value = 2;
constexpr s16 aged_at = 19;

/// The spawner's parent: for the emitter, the actor that launches it, whose +0x70, +0x60 and +0xBE the emitter takes
/// as its pitch angle, direction and reverse flag.
struct TrailParent : Actor {
    FIELD(u16, half_60, 0x60)
    FIELD(u16, half_70, 0x70)
    FIELD(u8, byte_BE, 0xBE)
    FIELD(Ptr<Part>, transform_block, 0xC4)
};

void set_up_segment_sizes(Ptr<TrailSegment> self, u32 capped) {
    self->growth() = 2 * capped;
    self->half_80() = 8 * capped + half_80_addend;
    self->half_82() = 2 * (8 * capped + half_80_addend);
    self->lower_extent() = first_size;
    self->upper_extent() = first_size + size_gap;
    self->age() = 0;
    self->kind_active_byte() = segment_set_up_value;
    self->size_limit() = 32 * capped + first_size;
    self->size() = u16(self->lower_extent());
}

void set_up_segment_drawing(Ptr<TrailSegment> self, u32 scale) {
    self->byte_0B() = segment_byte_0b;
    self->draw_routine() = draw_scaled_actor;
    self->scale_54() = scale;
    self->scale_56() = scale;
    self->main_state() = Life::running;
    self->byte_0D() = segment_byte_0d;
    self->model() = segment_model_data;
}

/// a0: the record, in its set-up frame.
Answer set_up_trail_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TrailEmitter> emitter{s0};
    constexpr Ref<TrailSegment> segment{s0};
    constexpr Int number{a1}, capped{v1}, scale{a2};

    ROUTINE(0x80118038, 8) {
        frame.open();
        emitter = a0;
        number = emitter->number();
        if (number != 0) goto segment_set_up;

        BLOCK(0x80118058, 5);
        emitter->main_state() = Life::running;
        emitter->obstacle_hits() = 0;
        emitter->speed() = emitter_speed;
        CALL(resident_80041AC0(emitter), 0x8011806C, 8);
        emitter->drop_timer() = 1;
        emitter->next_number() = 1;
        emitter->lower_extent() = emitter_lower;
        emitter->upper_extent() = emitter_upper;
        goto leave;

    segment_set_up:
        BLOCK(0x8011808C, 4);
        capped = number;
        if (s32(number) < largest_sized_number + 1) goto counted;
        BLOCK(0x8011809C, 1);
        capped = largest_sized_number;
    counted:
        JOIN(0x801180A0, 27);
        set_up_segment_sizes(segment, capped);
        scale = 20 * segment->number() + 256;
        if (s32(scale) < scale_limit + 1) goto limited;
        BLOCK(0x8011810C, 1);
        scale = scale_limit;
    limited:
        JOIN(0x80118110, 12);
        set_up_segment_drawing(segment, scale);

    leave:
        JOIN(0x80118140, 6);
        return frame.ret();
    }
}

/// a0: the parent, the launching actor or the emitter, a1: 0 for an emitter, else the number of the segment. v0: the
/// new record, or 0.
Answer spawn_trail_object_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<TrailRecord> record{s0};
    constexpr Ref<TrailParent> parent{s1};
    constexpr Ref<TrailEmitter> emitter{s1};
    constexpr Int variant{s2};

    ROUTINE(0x801185FC, 12) {
        frame.open();
        parent = a0;
        variant = a1;
        CALL(resident_actor_alloc_alt(0, alloc_argument, 0), 0x8011862C, 2);
        record = v0;
        if (record == 0) goto leave;  // v0 = 0

        BLOCK(0x80118634, 9);
        record->behaviour() = trail_behaviour;
        record->parent() = parent;
        record->kind() = trail_kind;
        record->number() = variant;
        if (variant != 0) goto place_segment;

        BLOCK(0x80118658, 21);
        record.as<TrailEmitter>()->pitch_angle() = u16(parent->half_70());
        record->byte_2A() = parent->byte_2A();
        record->direction() = parent->half_60();
        record->reverse_flag() = parent->byte_BE();
        offset_vector->x() = launch_offset_x;
        offset_vector->y() = launch_offset_y;
        offset_vector->z() = launch_offset_z;
        CALL(resident_800844C0(parent->transform_block()->matrix(), offset_vector, scratch_1F8000C8), 0x801186AC, 22);
        // The base position is read from the parent's transform block afresh for each half.
        {
            const u16 base = parent->transform_block()->x();
            record->x() = base + u16(scratch_1F8000C8->x());
        }
        {
            const u16 base = parent->transform_block()->y();
            record->y() = base + u16(scratch_1F8000C8->y());
        }
        {
            const u16 base = parent->transform_block()->z();
            record->z() = base + u16(scratch_1F8000C8->z());
        }
        goto leave;

    place_segment:
        BLOCK(0x80118704, 10);
        record->x() = u16(emitter->x());
        record->y() = u16(emitter->y());
        record->z() = u16(emitter->z());
        record->byte_2A() = emitter->byte_2A();
        record->direction() = emitter->direction();

    leave:
        JOIN(0x8011872C, 10);
        v0 = record;
        return frame.ret();
    }
}

/// a0: the emitter or a segment, once a frame.
Answer trail_behaviour_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<TrailRecord> self{s0};
    constexpr Ref<TrailEmitter> emitter{s0};
    constexpr Ref<TrailSegment> segment{s0};
    constexpr Int main_state{v1}, height{s1}, angle{s2}, cosine{s3}, horizontal{s1}, vertical{v0}, z_step{a1};
    constexpr Int grown{v0}, limit{a0};  // a segment's size and its limit

    ROUTINE(0x80118158, 12) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        if (main_state == Life::running) goto running;
        BLOCK(0x80118188, 2);
        if (main_state < Life::running) goto first_frame;
        BLOCK(0x80118190, 5);
        if (main_state >= Life::ending + 1) goto leave;
        goto call_8007A624;

    first_frame:
        BLOCK(0x801181A4, 5);
        CALL(set_up_trail(self), 0x801181B8, 2);
        goto leave;

    running:
        BLOCK(0x801181C0, 4);
        if (self->number() != 0) goto segment_step;

        // The emitter.
        BLOCK(0x801181D0, 7);
        {
            const Ptr<TargetRecord> target = Ptr<Actor>(target_record_ptr).as<TargetRecord>();
            if (target->half_04() != target_end_value) goto hold_test;
        }
        BLOCK(0x801181EC, 3);
        emitter->main_state() = Life::ending;
        goto leave;

    hold_test:
        BLOCK(0x801181F8, 3);
        if (hold_flag_byte != 0) goto leave;
        BLOCK(0x80118204, 4);
        {
            const u16 left = u16(emitter->drop_timer()) - 1;
            emitter->drop_timer() = left;
            if (left != 0) goto move;
        }
        BLOCK(0x80118214, 5);
        emitter->drop_timer() = drop_interval;
        CALL(spawn_trail_object(emitter, s16(emitter->next_number())), 0x80118228, 7);
        {
            const s16 next = s16(u16(emitter->next_number()) + 1);
            emitter->next_number() = next;
            if (next < segments_in_trail + 1) goto move;
        }
        BLOCK(0x80118244, 3);
        emitter->main_state() = Life::ending_2;
        goto leave;

    move:
        BLOCK(0x80118250, 2);
        CALL(resident_cos(emitter->pitch_angle()), 0x80118258, 7);
        cosine = v0;
        CALL(resident_sin(emitter->pitch_angle()), 0x80118274, 10);
        {
            const s32 speed = emitter->speed();
            vertical = mul(v0, speed) >> 12;
            horizontal = mul(cosine, speed) >> 12;
        }
        if (emitter->reverse_flag() == 0) goto step;
        BLOCK(0x8011829C, 1);
        horizontal = -horizontal;
    step:
        JOIN(0x801182A0, 17);
        emitter->fine_y() += s32(vertical) * 256;
        emitter->fine_x() += mul(emitter->step_multiplier_x(), horizontal);
        z_step = mul(emitter->step_multiplier_z(), horizontal);
        emitter->fine_z() += z_step;
        CALL(resident_80041AC0(emitter), 0x801182E4, 4);
        if (emitter->sub_state() != Travel::airborne) goto on_ground;

        BLOCK(0x801182F4, 8);
        RUN(0x80118314, 0x80118384, probe_obstacles(self, height, angle));  // only obstacle_flag keeps the outcome
        // A hit and a miss of the obstacle probes both come here.
        JOIN(0x8011838C, 6);
        RUN(0x801183A4, 0x801183A8, probe_ground(self));
        BLOCK(0x801183D8, 4);
        emitter->ground_contact_flag() = v0;
        if (u8(v0) == 0) goto contact_test;
        BLOCK(0x801183E8, 1);
        emitter->ground_contact_flag() = v0 & 1;
    contact_test:
        JOIN(0x801183EC, 4);
        if (emitter->ground_contact_flag() != 1) goto leave;
        BLOCK(0x801183FC, 7);
        emitter->pitch_angle() = 0;
        emitter->sub_state() = emitter->sub_state() + 1;
        goto leave;

    on_ground:
        BLOCK(0x80118418, 8);
        RUN(0x80118438, 0x801184A8, probe_obstacles(self, height, angle));
        JOIN(0x801184B0, 3);
        if (emitter->obstacle_flag() == 0) goto ground_placement;
        BLOCK(0x801184BC, 7);
        {
            const s16 hits = s16(u16(emitter->obstacle_hits()) + 1);
            emitter->obstacle_hits() = hits;
            if (hits < final_obstacle_hit) goto ground_placement;
        }
        BLOCK(0x801184D8, 3);
        emitter->main_state() = Life::ending_2;
        goto leave;

    ground_placement:
        BLOCK(0x801184E4, 2);
        CALL(resident_80048894(emitter), 0x801184EC, 8);
        {
            const u16 height_value = u16(probe_height);
            const s16 height = emitter_height(emitter);
            emitter->y() = height_value - height;
        }
        goto leave;

        // A segment.
    segment_step:
        BLOCK(0x8011850C, 5);
        if (end_objects_flag == 0) goto segment_hold_test;
        BLOCK(0x80118520, 3);
        segment->main_state() = Life::ending;
        goto leave;

    segment_hold_test:
        BLOCK(0x8011852C, 5);
        if (hold_flag_byte != 0) goto set_byte_01;
        BLOCK(0x80118540, 4);
        if (segment->model_low() != 0) goto count_age;
        BLOCK(0x80118550, 3);
        segment->main_state() = Life::ending_2;
        goto leave;

    count_age:
        BLOCK(0x8011855C, 7);
        {
            const s16 age = s16(u16(segment->age()) + 1);
            segment->age() = age;
            if (age < aged_at) goto grow;
        }
        BLOCK(0x80118578, 2);
        segment->kind_active_byte() = segment_aged_value;
    grow:
        // The size is kept as stored, and the limit as the test read it: neither is read again.
        JOIN(0x80118580, 9);
        {
            const u16 size = segment->size();
            const u16 growth = segment->growth();
            grown = u16(size + growth);
            segment->size() = u16(grown);
            limit = segment->size_limit();
            if (!(s16(limit) < s16(grown))) goto sized;
        }
        BLOCK(0x801185A4, 2);
        segment->size() = u16(limit);
        grown = limit;
    sized:
        JOIN(0x801185AC, 4);
        segment->lower_extent() = u16(grown);
        segment->upper_extent() = u16(grown + size_gap);
    set_byte_01:
        JOIN(0x801185BC, 5);
        segment->byte_01() = 1;
        CALL(resident_80077E7C(segment), 0x801185D0, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x801185D8, 2);
        CALL(resident_8007A624(self), 0x801185E0);
    leave:
        BLOCK(0x801185E0, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::trail

BODY(stage_j, func_80118038, stage_j::trail::set_up_trail_body());
BODY(stage_j, func_80118158, stage_j::trail::trail_behaviour_body());
BODY(stage_j, func_801185FC, stage_j::trail::spawn_trail_object_body());
