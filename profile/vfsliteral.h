#pragma once

// The name of an SQLite VFS that is the system's own in all but one thing: it takes an absolute path
// as it is given, without following its links to build the full path. So a path through
// /proc/self/fd/N reaches the folder that descriptor holds open, and the -wal, -shm and journal
// files made beside the file's name land there too; the system's own VFS would resolve the link
// to the folder's name and open that again.
const char* vfsliteral();
