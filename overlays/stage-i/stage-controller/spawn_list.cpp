// Spawns those actors of one of stage I's lists whose condition the progress bytes let through, each placed where its
// entry says, with the entry's instance index and behaviour routine.
#include "overlays/stage-i/stage-controller/spawn_list.h"

#include "game/progress.h"
#include "game/resident.h"
#include "game/stage_set_up.h"

namespace stage_i::stage_controller {
namespace {

using stage_set_up::end_of_list;
using stage_set_up::SpawnEntry;

constexpr Table<u32> spawn_lists{0x8011C9B4};

/// SpawnEntry::condition_kind of stage I's lists; any other value spawns as `always` does.
enum Condition : u8 { always, copies_position, unless_instance_completed, unless_8FB_at_0xFF };
/// The value of progress_800BF8FB that skips an entry of condition 3.
constexpr u8 skips_condition_3 = 0xFF;

constexpr Ref<Actor> owner{s4};
constexpr Cursor<SpawnEntry> entry{s1, s0, 12};  // s0 keeps apace at the entry's behaviour word

Answer spawn_list_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Int condition{v1}, completed{v0};
    constexpr Ref<Actor> actor{v1};

    ROUTINE(0x80110AFC, 17) {
        frame.open();
        owner = a0;
        entry = spawn_lists[a1];
        if (entry->alloc_a1() == end_of_list) goto finish;
        BLOCK(0x80110B40, 5);
        s2 = progress_flags, s3 = area_number.address;

    judge_entry:
        JOIN(0x80110B54, 4);
        condition = entry->condition_kind();
        if (condition == copies_position) goto copy_position;
        BLOCK(0x80110B64, 2);
        if (condition >= 2) goto conditions_2_and_up;
        BLOCK(0x80110B6C, 2);
        if (condition == always) goto spawn;
    conditions_2_and_up:
        BLOCK(0x80110B74, 2);
        if (condition == unless_instance_completed) goto by_instance;
        BLOCK(0x80110B7C, 2);
        if (condition == unless_8FB_at_0xFF) goto by_progress;
        goto spawn;

    copy_position:
        BLOCK(0x80110B84, 9);
        progress_800BF810 = u16(entry->position()->x());
        progress_800BF812 = u16(entry->position()->y());
        progress_800BF814 = u16(entry->position()->z());
        goto spawn;

    by_instance:
        BLOCK(0x80110BA8, 7);
        completed = completed_instance_bits;
        if (!(completed >> (entry->instance() & 31) & 1)) goto spawn;
        BLOCK(0x80110BC4, 2);
        goto step_past;

    by_progress:
        BLOCK(0x80110BCC, 4);
        if (progress_800BF8FB == skips_condition_3) goto step_past;

    spawn:
        BLOCK(0x80110BDC, 5);
        CALL(resident_actor_alloc(owner, entry->alloc_a1(), entry->alloc_a2(), entry->alloc_a3()), 0x80110BF0, 3);
        actor = v0;
        if (!actor) goto step_past;
        BLOCK(0x80110BFC, 20);
        actor->fine_x() = entry->position()->x() << 16;
        actor->fine_y() = entry->position()->y() << 16;
        actor->fine_z() = entry->position()->z() << 16;
        actor->half_54() = 0;
        actor->heading() = 0;
        actor->half_58() = 0;
        actor->instance() = entry->instance();
        actor->behaviour() = entry->behaviour();

    step_past:
        JOIN(0x80110C4C, 1);
        ++entry;
        JOIN(0x80110C50, 4);
        if (entry->alloc_a1() != end_of_list) goto judge_entry;

    finish:
        BLOCK(0x80110C60, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::stage_controller

BODY(stage_i, func_80110AFC, stage_i::stage_controller::spawn_list_body());
