// Handlers that test an object A against another object's part records and end the pass, or turn the object, on a
// contact.
#include "game/stage-d/routines.h"
#include "overlays/stage-d/contact-reactions/contact_reactions.h"

namespace stage_d::contact_reactions {
namespace {

/// The contact kind of resident_80023D48 that hands the object's byte +0x5E to object A.
constexpr s32 contact_kind_2 = 2;
constexpr s16 walk_stop_16 = 2;  // the part's +0x16 that stops the walk

/// Parts 2 up to n - 2. Part n - 2 is tested through resident_80023D48 while part n - 1's +0x16 is 0, and a contact
/// there marks the object and turns it toward the contact heading; any other part is tested through
/// resident_80023870, and a contact there ends the walk with nothing written.
Answer walk_parts_2_to_n_minus_2() {
    constexpr Frame frame{40, 16, s3, s2, ra, s1, s0};
    constexpr Ref<Actor> object_a{s3}, cursor{s0};  // the word at cursor+0xC0 is the part in hand
    constexpr Ref<PartedObject> object{s2};
    constexpr Ref<ContactPart> part{a2}, last{v0};
    constexpr Int index{s1}, count{v1};  // the part count, read at the start and after each test

    ROUTINE(0x801149F4, 14) {
        frame.open();
        object = a1;
        index = 2;
        object_a = a0;
        cursor = word(object) + 8;
        count = object->part_count();
        if (!(2 < count - 1)) goto out;
        do {
            BLOCK(0x80114A2C, 6);
            part = cursor->part(0);
            if (part->state_16() == walk_stop_16) goto out;
            BLOCK(0x80114A44, 2);
            if (index == count - 2) {
                BLOCK(0x80114A4C, 8);
                a0 = object_a;
                last = object->part(count - 1);
                if (last->state_16() != 0) goto call_80023870;
                BLOCK(0x80114A6C, 5);
                CALL(test_part_80023D48(object_a, object, part, reacting_flag(object_a)), 0x80114A80, 2);
                if (v0 == 0) goto next;
                BLOCK(0x80114A88, 6);
                object->contact_mark_29() = 1;
                CALL(resident_turn_direction(at<s16>(contact_angle.address), object_a->heading(), 1), 0x80114AA0, 2);
                object->byte_47() = v0;  // the turn answer
                goto out;
            }
            BLOCK(0x80114AA8, 2);
            part = cursor->part(0);
            a0 = object_a;
        call_80023870:
            JOIN(0x80114AB0, 2);
            CALL(test_part_80023870(object_a, object, part), 0x80114AB8, 2);
            if (v0 != 0) goto out;
        next:
            BLOCK(0x80114AC0, 6);
            count = object->part_count();
            index = index + 1;
            cursor = word(cursor) + 4;
        } while (index < count - 1);
    out:
        BLOCK(0x80114AD8, 7);
        return frame.ret();
    }
}

/// Part 2, then part 3 when bit 1 of the object's +0x60 is set; the contact kind 2 hands its byte +0x5E over.
Answer contact_part_2_or_3_copying_5E() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<Actor> object_a{s1};
    constexpr Ref<PartedObject> object{s0};

    ROUTINE(0x80114AF4, 9) {
        frame.open();
        object_a = a0;
        object = a1;
        CALL(test_part_80023D48(object_a, object, object->part(2), 0), 0x80114B18, 3);
        if (v0 == contact_kind_2) goto take_byte_5E;
        BLOCK(0x80114B24, 2);
        if (v0 != 0) {
            BLOCK(0x80114B2C, 2);
            goto end_pass;
        }
        BLOCK(0x80114B34, 5);
        if (!(object->half_60() & PartedObject::tests_part_3)) goto out;
        BLOCK(0x80114B48, 4);
        CALL(test_part_80023D48(object_a, object, object->part(3), 0), 0x80114B58, 3);
        if (v0 != contact_kind_2) goto out;
    take_byte_5E:
        BLOCK(0x80114B64, 4);
        object_a->byte_5F() = object->byte_5E();
    end_pass:
        JOIN(0x80114B74, 1);
        end_walk();
    out:
        JOIN(0x80114B78, 5);
        return frame.ret();
    }
}

/// The game flow controller calls this address too. The body does not lower sp: it saves ra at sp+16 and raises sp by
/// 24 on return.
Answer end_pass_at_part_0() {
    constexpr Local<u32> saved_ra{16};
    constexpr Ref<Actor> object{a1};

    ROUTINE(0x80114B90, 4) {
        saved_ra = ra;
        CALL(resident_80023870(a0, object, object->part(0)), 0x80114BA0, 2);
        if (v0 == 0) {
            v0 = scratchpad;
            goto out;
        }
        v0 = scratchpad;
        BLOCK(0x80114BA8, 1);
        end_walk();
    out:
        JOIN(0x80114BAC, 4);
        ra = saved_ra;
        sp = word(sp) + 24;
        return ret();
    }
}

/// Part 0 through the part contact routine; a record of type 3 against an object whose +0x5F is 1 enters its
/// reaction state.
Answer contact_part_0_and_react() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> object_a{s0}, object{s1};
    constexpr Int reacting{s2};

    ROUTINE(0x80114BBC, 13) {
        frame.open();
        object_a = a0;
        object = a1;
        reacting = reacting_type;
        a3 = reacting_flag(object_a);  // the flag before the part, on every compiler
        // resolve_obstacle_contact (stage D): "the part contact routine"
        CALL(resolve_obstacle_contact(object_a, object, object->part(0), a3), 0x80114BF0, 2);
        if (v0 == 0) goto out;
        BLOCK(0x80114BF8, 4);
        if (object_a->type_02() != reacting) goto end_pass;
        BLOCK(0x80114C08, 4);
        if (object->byte_5F() != 1) goto end_pass;
        BLOCK(0x80114C18, 10);
        start_reaction(object_a, reacting);
    end_pass:
        JOIN(0x80114C40, 1);
        end_walk();
    out:
        JOIN(0x80114C44, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::contact_reactions

BODY(stage_d, func_801149F4, contact_reactions::walk_parts_2_to_n_minus_2());
BODY(stage_d, func_80114AF4, contact_reactions::contact_part_2_or_3_copying_5E());
BODY(stage_d, func_80114B90, contact_reactions::end_pass_at_part_0());
BODY(stage_d, func_80114BBC, contact_reactions::contact_part_0_and_react());
