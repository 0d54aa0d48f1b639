// What other actors do when they meet an object.
#include "game/contact_steps.h"
#include "overlays/stage-b/pair-handlers/pair.h"

namespace stage_b_pairs {
namespace {

enum Meeting { beside = 0, on_top = 2 };

constexpr Ref<PathActor> walker{s0};
constexpr Ref<Actor> object{s1};
/// The object as the pair's caller handed it, still in a1.
constexpr Ref<Actor> handed_object{a1};

/// As set_turn_code, where the game keeps the code in v0.
void keep_turn_code(Ptr<Actor> walker) {
    v0 = v0 + 2;
    walker->turn_code() = v0;
}

Answer turn_or_stand() {
    ROUTINE(0x801117C0, 6) {
        open_mover(walker);
        CALL(resident_80023A04(walker, handed_object, 1), 0x801117D8, 3);
        v1 = contact;
        if (v1 < 0) goto finish;
        BLOCK(0x801117E4, 2);
        if (v1 == beside) {
            BLOCK(0x801117EC, 5);
            CALL(measure_turn(walker->path_heading()), 0x80111800, 3);
            keep_turn_code(walker);
        } else {
            BLOCK(0x8011180C, 2);
            v0 = 1;
            if (v1 == on_top) {
                BLOCK(0x80111814, 1);
                walker->contact() = true;
            }
        }
    finish:
        JOIN(0x80111818, 4);
        return mover_frame.ret();
    }
}

/// Answers whether the two met.
Answer turn_at_any_touch() {
    constexpr Int met{v0};

    ROUTINE(0x80111828, 6) {
        open_mover(walker);
        CALL(resident_80023A04(walker, handed_object, 3), 0x80111840, 2);
        if (contact >= 0) {
            BLOCK(0x80111848, 4);
            CALL(measure_turn(walker->path_heading()), 0x80111858, 4);
            set_turn_code(walker, v0);
            met = true;
        } else {
            BLOCK(0x80111868, 1);
            met = false;
        }
        JOIN(0x8011186C, 4);
        return mover_frame.ret();
    }
}

/// One variant can stand on the object, away from its rim. For the others any touch blocks the way ahead.
Answer turn_or_stand_inside_rim() {
    constexpr int climbing_variant = 4, rim = 40;
    constexpr Int turn_code{v0};  // on a blocked side, the reversed one

    ROUTINE(0x8011187C, 8) {
        open_pair(walker, object);
        CALL(resident_80023A04(walker, handed_object, 4), 0x8011189C, 3);
        a0 = contact;
        v0 = climbing_variant;  // readied by the game for the variant test
        if (a0 < 0) goto finish;
        BLOCK(0x801118A8, 4);
        if (walker->variant() == climbing_variant) {
            BLOCK(0x801118B8, 2);
            v0 = on_top;
            if (a0 == beside) {
                BLOCK(0x801118C0, 5);
                CALL(measure_turn(walker->path_heading()), 0x801118D4, 2);
                turn_code = v0 + 2;
                goto turn;
            }
            BLOCK(0x801118DC, 2);
            if (a0 != on_top) goto finish;
            BLOCK(0x801118E4, 9);
            v0 = 1;
            if (at<s32>(contact_distance.address) < reach_sum(walker, object) - rim) {
                BLOCK(0x80111908, 2);
                walker->contact() = true;
                goto finish;
            }
        }
        BLOCK(0x80111910, 3);
        turn_code = walker->reversed() + 2;
    turn:
        JOIN(0x8011191C, 1);
        walker->turn_code() = turn_code;
    finish:
        JOIN(0x80111920, 5);
        return pair_frame.ret();
    }
}

/// The object puts an end to an actor that it hits, unless the main actor hangs on that one.
Answer destroy_on_hit() {
    constexpr Ref<Actor> victim{s0};

    ROUTINE(0x80111A04, 5) {
        open_mover(victim);
        CALL(test_actor_hit(victim, handed_object), 0x80111A18, 2);
        {
            const bool met = contact;
            v0 = main_actor_page;  // readied for the main actor's fields
            if (!met) goto finish;
        }
        BLOCK(0x80111A20, 5);
        v1 = main_actor;
        if (main_actor->byte_78()) {
            BLOCK(0x80111A34, 4);
            v0 = main_actor->parent();
            if (v0 == victim) goto finish;
        }
        BLOCK(0x80111A44, 5);
        v0 = ActorFlag::dealt_with;
        if (victim->main_state() < Life::released) {
            BLOCK(0x80111A58, 3);
            victim->flags() = v0;
            v0 = Life::released;
            victim->main_state() = v0;
        }
    finish:
        JOIN(0x80111A64, 4);
        return mover_frame.ret();
    }
}

/// Tests an actor against every active slab of the first list.
Answer walk_slabs() {
    constexpr Frame frame{40, 16, s3, s0, ra, s2, s1};
    constexpr Cursor<ObjectListEntry> entry{s0};
    constexpr Ref<Actor> actor{s3}, object{a1};
    constexpr int slab = 8;

    ROUTINE(0x80111710, 15) {
        frame.open();
        actor = a0;
        entry = object_list_desc[0]->list_a();
        if ((object_pass_cursor = object_list_desc[0]->count_a()) == 0) goto finish;
        BLOCK(0x8011174C, 2);
        s1 = scratchpad, s2 = slab;
        do {
            JOIN(0x80111754, 9);
            {
                const u8 left = object_pass_cursor;  // the count is read before the entry
                object = entry->actor();
                object_pass_cursor = left - 1;
            }
            ++entry;
            if (object->flags() & ActorFlag::active) {
                BLOCK(0x80111778, 4);
                v1 = scratchpad;
                if (object->kind() != slab) goto next;
                BLOCK(0x80111788, 2);
                CALL(resident_8002423C(actor, object), 0x80111790);
            }
            BLOCK(0x80111790, 1);
            v1 = scratchpad;
        next:
            JOIN(0x80111794, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x801117A4, 7);
        return frame.ret(0);
    }
}

}  // namespace
}  // namespace stage_b_pairs

BODY(stage_b, func_80111710, stage_b_pairs::walk_slabs());
BODY(stage_b, func_801117C0, stage_b_pairs::turn_or_stand());
BODY(stage_b, func_80111828, stage_b_pairs::turn_at_any_touch());
BODY(stage_b, func_8011187C, stage_b_pairs::turn_or_stand_inside_rim());
BODY(stage_b, func_80111A04, stage_b_pairs::destroy_on_hit());
