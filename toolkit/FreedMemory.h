#pragma once

namespace toolkit {

/**
 * Hands the memory freed so far back to the system. A dialog that closes, or a check that read
 * every file, leaves its memory free but still counted against the program, which a show running
 * all evening on a small machine then carries for nothing. Called at such moments, never in a
 * frame of the show.
 */
void GiveBackFreedMemory();

/**
 * Lets the system drop the compiled-in pictures' bytes it holds for the program, as it may: they
 * lie in the program's file and are read from it again if wanted. Reading one picture brings in
 * the pages around it too, so after each decoding, not only that picture's pages go.
 */
void ForgetCompiledInBytes();

}  // namespace toolkit
