# cmake -DPROGRAM=<program> -DADDON=<add-on file> -DSCRATCH=<folder> -DCLASS_LIST=<file>
#       -P ClassArchiveTraining.cmake
# Writes the list of classes the program's VM loads in real imports, for the class archive. Two
# imports, each into a game folder of its own: ADDON, and a resource pack of many small files made
# here. An archive of many files is written by several threads, and the classes of that path
# must be in the archive too, or every such import loads them from the jar and checks them first.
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

# Imports one add-on with the VM listing every class it loads into <list>.
function(lw_training_import addon game list)
  file(MAKE_DIRECTORY ${game})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LOOMWING_DATA_DIR=${SCRATCH}/data
                          JAVA_TOOL_OPTIONS=-XX:DumpLoadedClassList=${list}
                          ${PROGRAM} import ${addon} --game-dir ${game}
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
lw_write_many_file_pack(${SCRATCH}/many-files.mcpack)
lw_training_import(${ADDON} ${SCRATCH}/game-1/com.mojang ${SCRATCH}/classes-1.txt)
lw_training_import(${SCRATCH}/many-files.mcpack ${SCRATCH}/game-2/com.mojang ${SCRATCH}/classes-2.txt)
# The VM's dump skips a class listed twice.
file(READ ${SCRATCH}/classes-1.txt first)
file(READ ${SCRATCH}/classes-2.txt second)
file(WRITE ${CLASS_LIST} "${first}${second}")
