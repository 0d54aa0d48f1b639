// Spawns the actors of one of stage Q's spawn lists, each placed where its entry says, with the entry's type byte and
// behaviour routine. By its spawn mode an entry first copies its position into progress_flags, or stays out while
// the bit of the flag byte 0x800BFA3D that its byte +3 numbers is set.
#include "game/progress.h"
#include "game/stage_set_up.h"

namespace stage_q::stage_controller {
namespace {

using namespace stage_set_up;

constexpr Table<u32> spawn_list_table{0x8010E044};

/// The spawn mode in SpawnEntry::spawn_mode of stage Q's lists; any other value spawns as `always` does.
enum SpawnMode : u8 { always, copy_position, unless_bit_set };

constexpr Ref<StageController> owner{s2};
constexpr Int list_number{s4};
constexpr Cursor<SpawnEntry> entry{s1, s0, 12};  // s0 keeps apace at the entry's behaviour word

/// a0: the owner, a1: the list number. The number indexes the table unchecked.
Answer spawn_stage_list() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Int mode{v1}, bits{v0};

    // The frame's saves are taken to open the routine, right after sp is lowered.
    STORES(0x80109EB0, 0x80109EB4, 0x80109EB8, 0x80109EBC, 0x80109EC0, 0x80109EC4, 0x80109EC8, 0x80109EE4, 0x80109F5C,
           0x80109F68, 0x80109F74, 0x80109FC0, 0x80109FD0, 0x80109FE0, 0x80109FE8, 0x80109FEC, 0x80109FF0, 0x80109FF4,
           0x8010A000, 0x8010A014, 0x8010A024);
    ROUTINE(0x80109EAC, 21) {
        frame.open();
        owner = a0, list_number = a1;
        owner->remembered_count() = 0;
        entry = spawn_list_table[list_number];
        if (entry->alloc_a1() == end_of_list) goto finish;
        BLOCK(0x80109F00, 4);
        s3 = progress_flags, s5 = area_number.address;

        do {
            JOIN(0x80109F10, 2);
            IF (list_number != list_0,
                AND(0x80109F18, 5, owner->remembered_count() >= StageController::most_remembered))
                goto next;
            BLOCK(0x80109F2C, 4);
            mode = entry->spawn_mode();
            if (mode == copy_position) goto copy;
            BLOCK(0x80109F3C, 2);
            if (mode == always) goto spawn;
            BLOCK(0x80109F44, 2);
            if (mode == unless_bit_set) goto by_bit;
            BLOCK(0x80109F4C, 2);  // any other mode
            goto spawn;

        copy:
            BLOCK(0x80109F54, 9);
            progress_800BF810 = u16(entry->position()->x());
            progress_800BF812 = u16(entry->position()->y());
            progress_800BF814 = u16(entry->position()->z());
            goto spawn;

        by_bit:
            BLOCK(0x80109F78, 7);
            bits = progress_800BFA3D;
            if (bits >> (entry->type_byte() & 31) & 1) goto next;

        spawn:
            RUN(0x80109F94, 0x8010A004, create_from_entry(owner, list_number, entry, Ref<Actor>{v1}));
        next:
            JOIN(0x8010A028, 5);
            ++entry;
        } while (entry->alloc_a1() != end_of_list);

    finish:
        BLOCK(0x8010A03C, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::stage_controller

BODY(stage_q, func_80109EAC, stage_q::stage_controller::spawn_stage_list());
