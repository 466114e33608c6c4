# cmake -DPROGRAM=<program> -DADDON=<add-on file> -DSCRATCH=<folder> -DCLASS_LIST=<file>
#       -P ClassArchiveTraining.cmake
# Writes the list of classes the program's VM loads in real runs, for the class archive. Two
# imports, each into a game folder of its own: ADDON, and a resource pack of many small files made
# here. An archive of many files is written by several threads, and the classes of that path
# must be in the archive too, or every such import loads them from the jar and checks them first.
# Then `list` and `inspect ADDON` in a game folder of many packs (their manifests are read by
# several threads), so that those commands' classes are shared as well.
cmake_minimum_required(VERSION 3.25)

# More files than the plugin's threshold for writing an archive's files on several threads
# (EntryWriters.FILES_FOR_THREADS).
set(many_files 64)

function(lw_write_many_file_pack output)
  set(work ${SCRATCH}/many-file-pack)
  file(WRITE ${work}/manifest.json [=[{
  "format_version": 2,
  "header": {
    "name": "Class archive training pack",
    "description": "Made by the build for its class archive; never shipped.",
    "uuid": "5b0c3f0e-2a51-4c41-9d3e-6f1e7a2b9c40",
    "version": [1, 0, 0],
    "min_engine_version": [1, 20, 0]
  },
  "modules": [
    {"type": "resources", "uuid": "9e4d2a17-8c3b-4f60-a5d1-2b7e0c9f8a13", "version": [1, 0, 0]}
  ]
}
]=])
  set(members manifest.json)
  math(EXPR last "${many_files} - 1")
  foreach(index RANGE ${last})
    file(WRITE ${work}/textures/t${index}.txt "texture ${index}\n")
    list(APPEND members textures/t${index}.txt)
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${output} --format=zip --mtime=2024-01-01 -- ${members}
                  WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Runs one command of the program (import, list, inspect) on <game> with the VM listing every
# class it loads into <list>.
function(lw_training_run game list)
  file(MAKE_DIRECTORY ${game})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LOOMWING_DATA_DIR=${SCRATCH}/data
                          JAVA_TOOL_OPTIONS=-XX:DumpLoadedClassList=${list}
                          ${PROGRAM} ${ARGN} --game-dir ${game}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# More pack folders than the plugin's threshold for reading manifests on several threads
# (InstalledPacks.ManifestReaders).
set(many_packs 60)

function(lw_write_many_packs game)
  math(EXPR last "${many_packs} - 1")
  foreach(index RANGE ${last})
    string(LENGTH "${index}" digits)
    math(EXPR padding "12 - ${digits}")
    string(REPEAT "0" ${padding} zeros)
    file(WRITE ${game}/resource_packs/pack-${index}/manifest.json "{\"format_version\": 2, \"header\": {\"name\": \"Training pack ${index}\",
  \"uuid\": \"7c2e5a10-4b3d-4e6f-8a1c-${zeros}${index}\", \"version\": [1, 0, 0], \"min_engine_version\": [1, 20, 0]},
  \"modules\": [{\"type\": \"resources\", \"uuid\": \"3f9b1d42-6e8a-4c05-b7d3-${zeros}${index}\", \"version\": [1, 0, 0]}]}\n")
  endforeach()
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
lw_write_many_file_pack(${SCRATCH}/many-files.mcpack)
lw_training_run(${SCRATCH}/game-1/com.mojang ${SCRATCH}/classes-1.txt import ${ADDON})
lw_training_run(${SCRATCH}/game-2/com.mojang ${SCRATCH}/classes-2.txt import ${SCRATCH}/many-files.mcpack)
lw_write_many_packs(${SCRATCH}/game-3/com.mojang)
lw_training_run(${SCRATCH}/game-3/com.mojang ${SCRATCH}/classes-3.txt list)
lw_training_run(${SCRATCH}/game-3/com.mojang ${SCRATCH}/classes-4.txt inspect ${ADDON})
# The VM's dump skips a class listed twice.
set(all "")
foreach(run 1 2 3 4)
  file(READ ${SCRATCH}/classes-${run}.txt classes)
  string(APPEND all "${classes}")
endforeach()
file(WRITE ${CLASS_LIST} "${all}")
