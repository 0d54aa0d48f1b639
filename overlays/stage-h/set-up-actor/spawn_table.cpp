// Walks one spawn table: each entry becomes an actor where the entry puts it, and an entry whose byte +10 is 1
// also leaves its position in progress_flags. Several stage overlays carry the walk, each over its own list of tables.
#include "game/progress.h"
#include "game/stage_set_up.h"

namespace stage_h::set_up_actor {
namespace {

using namespace stage_set_up;

constexpr u8 copy_position_mark = 1;  // in the entry's byte +10

constexpr Ref<StageSetUpActor> set_up_record{s2};
constexpr Int table_index{s4};
constexpr Cursor<SpawnEntry> entry{s1, s0, 12};

/// Takes the set-up record and a table index. A nonzero index lists at most 15 of the new actors in its spawned_list;
/// spawned_count is read once, for the new record's slot and for the new count.
Answer spawn_table(Table<u32> spawn_table_list) {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};

    ROUTINE(0x8010DDE4, 20) {
        frame.open();
        set_up_record = a0, table_index = a1;
        set_up_record->spawned_count() = 0;
        entry = spawn_table_list[table_index];
        if (entry->alloc_a1() == end_of_list) goto finish;
        BLOCK(0x8010DE34, 2);
        s3 = progress_flags;
        do {
            JOIN(0x8010DE3C, 2);
            IF (table_index != list_0,
                AND(0x8010DE44, 5, set_up_record->spawned_count() >= StageSetUpActor::most_listed))
                goto next;
            BLOCK(0x8010DE58, 4);
            if (entry->copy_position() == copy_position_mark) {
                BLOCK(0x8010DE70, 9);
                progress_800BF810 = entry->position()->x();
                progress_800BF812 = entry->position()->y();
                progress_800BF814 = entry->position()->z();
            } else {
                BLOCK(0x8010DE68, 2);
            }
            RUN(0x8010DE94, 0x8010DF04,
                create_from_entry(set_up_record, table_index, entry, Ref<Actor>{a0}, count_read_once));
        next:
            BLOCK(0x8010DF28, 5);
            ++entry;
        } while (entry->alloc_a1() != end_of_list);
    finish:
        BLOCK(0x8010DF3C, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::set_up_actor

BODY(stage_h, func_8010DDE4, stage_h::set_up_actor::spawn_table({0x8011AA4C}));
// Stage J: spawns one spawn set.
BODY(stage_j, func_8010B834, stage_h::set_up_actor::spawn_table({0x80118EB8}));
BODY(stage_k, func_8010A7E0, stage_h::set_up_actor::spawn_table({0x80115448}));  // stage K: the object-set routine
// Stage L: the spawner.
BODY(stage_l, func_8010BD38, stage_h::set_up_actor::spawn_table({0x8011806C}));
BODY(stage_m, func_8010C310, stage_h::set_up_actor::spawn_table({0x801182B4}));
BODY(stage_o, func_8010D5F4,
     stage_h::set_up_actor::spawn_table({0x80118C70}));  // stage O: the spawning, over a spawn list
BODY(stage_r, func_8010A174, stage_h::set_up_actor::spawn_table({0x8010D504}));
BODY(stage_s, func_8010B9E0, stage_h::set_up_actor::spawn_table({0x8010D588}));
BODY(stage_t, func_8010B17C, stage_h::set_up_actor::spawn_table({0x8010CA7C}));
BODY(stage_u, func_8010ACF8, stage_h::set_up_actor::spawn_table({0x8010C60C}));
