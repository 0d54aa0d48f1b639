// The main actor against an object of kind 19, both taken as upright cylinders, the object's centred on a reference
// record and the actor's height span narrowed at both ends by a margin that its state sets. Along the axis of the
// smaller overlap it is pushed out sideways onto the rim, or has its height set against one end of the object: at a
// vertical offset o of 0 or less this also calls resident_80022C78 and, while byte +0x78 is 0, stores 2 or 3 in byte
// +0x16A by resident_turn_direction's answer and calls resident_80054E24.
#include "game/contact.h"
#include "game/contact_steps.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/part.h"
#include "game/resident.h"

namespace stage_j::stage_flow {
namespace {

constexpr u8 no_margin_state = 15;                          // MainActor::state: no margin
constexpr s32 small_margin = 36, large_margin = 72;         // the first while the s16 at +0x17E is negative
constexpr u8 byte_16A_on_zero = 2, byte_16A_otherwise = 3;  // by resident_turn_direction's answer

constexpr Local<s16> dx{0x10};  // kept across the distance's call

/// a0: the moving record, a1: the object, a2: its reference record, the object's centre.
Answer margined_cylinder_contact() {
    constexpr Frame frame{0x40, 0x18, s1, s5, s6, ra, fp, s7, s4, s3, s2, s0};
    constexpr Ref<MainActor> moving_record{s1};  // main_actor when the dispatcher's pass hands it
    constexpr Ref<Actor> object{s5};
    constexpr Ref<ReferenceRecord> reference{s6};
    constexpr Int distance{fp}, margin{s3}, dz{s2}, angle{s2}, dy{s7}, abs_dy{s7}, span{s4}, offset{s0};
    constexpr Int answer{v0};

    STORES(0x80109C04, 0x80109C0C, 0x80109C14, 0x80109C1C, 0x80109C20, 0x80109C24, 0x80109C28, 0x80109C2C, 0x80109C30,
           0x80109C34, 0x80109C74, 0x80109DF4, 0x80109E0C, 0x80109E68, 0x80109E98, 0x80109EA4, 0x80109EB4, 0x80109ED4);
    ROUTINE(0x80109C00, 34) {
        frame.open();
        moving_record = a0, object = a1, reference = a2;
        dx = u16(moving_record->x()) - u16(reference->x());
        dz = u16(moving_record->z()) - u16(reference->z());
        CALL(measure_distance(dx, dz), 0x80109C88, 8);
        distance = answer;
        {
            const s32 radius = moving_record->record_radius(), object_radius = object->record_radius();
            const bool apart = radius + object_radius < s32(u16(distance));
            answer = no_margin_state;  // in the delay slot: the answer when the two are apart
            if (apart) goto finish;
        }
        BLOCK(0x80109CA8, 4);
        margin = 0;
        if (moving_record->state() == no_margin_state) goto narrowed;
        BLOCK(0x80109CB8, 4);
        margin = small_margin;
        if (moving_record->half_17E() < 0) goto narrowed;
        BLOCK(0x80109CC8, 1);
        margin = large_margin;
    narrowed:
        JOIN(0x80109CCC, 19);
        dy = u16(moving_record->y()) - u16(reference->y());
        {
            const s32 actor_84 = u16(moving_record->vertical_extent()), object_84 = u16(object->vertical_extent());
            span = actor_84 - margin + object_84;
            const s32 actor_86 = moving_record->vertical_extent_86(), object_86 = object->vertical_extent_86();
            answer = actor_86 - 2 * margin + object_86 < s32(u16(dy + span));
            if (answer) goto finish;  // the answer is the compare's 1
        }
        BLOCK(0x80109D18, 3);
        if (s16(dy) < 0) {
            BLOCK(0x80109D24, 4);
            abs_dy = -dy;
            offset = -span;
        } else {
            BLOCK(0x80109D34, 5);
            const s32 object_86_less_84 = u16(object->vertical_extent_86()) - u16(object->vertical_extent());
            const s32 actor_86_less_84 =
                u16(moving_record->vertical_extent_86()) - u16(moving_record->vertical_extent());
            span = offset = object_86_less_84 + actor_86_less_84 - margin;
        }
        JOIN(0x80109D48, 7);
        CALL(measure_direction(dx, dz), 0x80109D64, 15);
        angle = answer;
        {
            const s32 radius = moving_record->record_radius(), object_radius = object->record_radius();
            const bool sideways = radius + object_radius - s16(distance) < height_overlap(span, abs_dy);
            if (!sideways) goto in_height;
        }
        BLOCK(0x80109DA0, 4);
        CALL(resident_cos(s16(angle)), 0x80109DB0, 9);
        push_x = along_reach(moving_record, object, answer);
        CALL(resident_sin(s16(angle)), 0x80109DD4, 15);
        place_beside(moving_record, reference, push_x, along_reach(moving_record, object, answer));
        goto finish;

    in_height:
        BLOCK(0x80109E10, 3);
        if (s16(offset) > 0) goto positive_offset;
        BLOCK(0x80109E1C, 5);
        if (byte_145_bit_0(moving_record)) goto finish;
        BLOCK(0x80109E30, 2);
        CALL(resident_80022C78(moving_record, s16(offset)), 0x80109E38, 4);
        if (moving_record->byte_78() == 0) {
            BLOCK(0x80109E48, 5);
            CALL(resident_turn_direction(s16(angle), object->heading(), 0), 0x80109E5C, 2);
            v1 = byte_16A_otherwise;
            if (!answer) {
                BLOCK(0x80109E64, 1);
                v1 = byte_16A_on_zero;
            }
            JOIN(0x80109E68, 5);
            moving_record->byte_16A() = v1;
            CALL(resident_80054E24(moving_record, 0, 0), 0x80109E7C, 1);
        }
        JOIN(0x80109E80, 7);
        place_at_height(moving_record, reference->y_word() + s16(offset) - margin);
        goto finish;

    positive_offset:
        BLOCK(0x80109E9C, 10);
        set_byte_1F800253_to_4();
        place_at_height(moving_record, reference->y_word() + s16(offset));
        if (moving_record->flags_145() != 1) goto finish;
        BLOCK(0x80109EC4, 4);
        if (moving_record->half_4A() >= 0) goto finish;
        BLOCK(0x80109ED4, 1);
        moving_record->half_4A() = 0;
    finish:
        JOIN(0x80109ED8, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::stage_flow

BODY(stage_j, func_80109C00, stage_j::stage_flow::margined_cylinder_contact());
