-- Requests, in turn, the paths listed one a line in the file named by
-- TV_BENCH_PATHS; each wrk thread starts at its own place in the list.
local paths = {}
local next_path = 0

function init(args)
  for line in io.lines(os.getenv("TV_BENCH_PATHS")) do
    paths[#paths + 1] = line
  end
  next_path = math.random(#paths)
end

function request()
  next_path = next_path % #paths + 1
  return wrk.format("GET", paths[next_path])
end
