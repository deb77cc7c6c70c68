#pragma once

namespace toolkit {

/**
 * Hands the memory freed so far back to the system. A dialog that closes, or a check that read
 * every file, leaves its memory free but still counted against the program, which a show running
 * all evening on a small machine then carries for nothing. Called at such moments, never in a
 * frame of the show.
 */
void GiveBackFreedMemory();

}  // namespace toolkit
