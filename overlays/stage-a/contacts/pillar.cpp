// Two contacts with an upright cylinder that stands at the object's x and at a fixed z, whatever the object's own z:
// the main actor's contact with a fixed-depth pillar, and a chain record's contact, which can take the stage-change
// path.
#include "game/chain_record.h"
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

constexpr int fixed_z = 4160;
constexpr int plain_contact_bit = 1;  // in a chain record's byte +0x46: the contact stays a plain one

Answer touch_pillar() {
    constexpr Frame frame{40, 16, s1, s3, ra, s2, s0};
    constexpr Ref<MainActor> main_actor_record{s1};
    constexpr Ref<Actor> pillar{s3};
    constexpr Var<s16> dx{s2}, dz{s0};
    constexpr Int minus_dz{a0};  // the first term of the direction, where the test leaves it
    constexpr Int flag_0x04_set{v1};

    STORES(0x8010C0C0, 0x8010C0C8, 0x8010C0D0, 0x8010C0D4, 0x8010C0D8, 0x8010C180, 0x8010C1A4, 0x8010C1F8, 0x8010C20C);
    ROUTINE(0x8010C0BC, 25) {
        frame.open();
        main_actor_record = a0, pillar = a1;
        dx = main_actor_record->x() - pillar->x();
        dz = main_actor_record->z() - fixed_z;
        CALL(measure_distance(dx, dz), 0x8010C120, 7);
        if (!within_reach(main_actor_record, pillar, v0)) goto finish;
        BLOCK(0x8010C13C, 14);
        minus_dz = -dz;
        if (!heights_overlap(main_actor_record, pillar, main_actor_record->y() - pillar->y())) goto finish;
        BLOCK(0x8010C174, 2);
        CALL(resident_atan2(minus_dz, dx), 0x8010C17C, 6);
        s0 = scratchpad;  // dz is spent: from here to the cosine s0 is the base of contact_angle
        contact_angle = v0;
        CALL(measure_turn_of(main_actor_record), 0x8010C194, 5);
        flag_0x04_set = has_flag_0x04(main_actor_record);
        store_turn_direction(main_actor_record->turn_code(), v0);  // in the delay slot of the test
        if (flag_0x04_set) goto finish;
        BLOCK(0x8010C1A8, 3);
        CALL(resident_cos(contact_angle), 0x8010C1B4, 9);
        push_x = along_reach(main_actor_record, pillar, v0);
        CALL(resident_sin(contact_angle), 0x8010C1D8, 14);
        {
            const s32 push_z = along_reach(main_actor_record, pillar, v0);
            main_actor_record->x() = pillar->x() + push_x;
            main_actor_record->z() = fixed_z - push_z;
        }
    finish:
        JOIN(0x8010C210, 7);
        return frame.ret();
    }
}

Answer cylinder_contact_at_fixed_z() {
    constexpr Frame frame{40, 16, s0, s1, ra, s3, s2};
    constexpr Ref<ChainRecord> chain_record{s0};
    constexpr Ref<Actor> object{s1};  // the list record, at whose x the cylinder stands
    constexpr Ref<MainActor> main_actor_record{s3};

    STORES(0x8010C230, 0x8010C238, 0x8010C240, 0x8010C244, 0x8010C248, 0x8010C32C, 0x8010C33C, 0x8010C348);
    ROUTINE(0x8010C22C, 25) {
        frame.open();
        chain_record = a0, object = a1;
        {
            const s32 dx = chain_record->x() - object->x();
            (void)measure_distance(dx, chain_record->z() - fixed_z);
        }
        CALL(resident_isqrt(a0), 0x8010C290, 8);
        s2 = main_actor_page, main_actor_record = main_actor;
        IF (!within_reach(chain_record, object, v0),
            OR(0x8010C2B0, 14, !heights_overlap(chain_record, object, chain_record->y() - object->y())),
            OR(0x8010C2E8, 4, main_actor_record->main_state() != Life::state_1))
            goto finish;
        BLOCK(0x8010C2F8, 4);
        if (object->kind_active_byte() == ActorFlag::bit_0x01) {
            BLOCK(0x8010C308, 5);
            if (!(chain_record->byte_46() & plain_contact_bit)) {
                BLOCK(0x8010C31C, 5);
                object->contact_mark() = 1;
                CALL(resident_8001DC9C(chain_record, object, 0, 0), 0x8010C330, 7);
                object_gate_byte = object_gate_2;
                main_actor_record->stage_state() |= ActorFlag::flag_0x04;
                goto finish;
            }
        } else {
            BLOCK(0x8010C34C, 1);
        }
        JOIN(0x8010C350, 3);
        CALL(resident_8001E860(chain_record, object, 0, 0), 0x8010C35C);
    finish:
        BLOCK(0x8010C35C, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010C0BC, touch_pillar());
BODY(stage_a, func_8010C22C, cylinder_contact_at_fixed_z());
