-- The learners' profiles on the lab's server, version 1. Applied in one transaction by the
-- database's owner (who may create roles), never by a learner.
--
-- Every learner is a login role named teclario_alumno_ plus the folded name, member of
-- teclario_alumnos; teachers are members of teclario_profesores. A learner reaches only rows whose
-- `rol` is their own role: the row-level policies check it on every read and every write, and
-- `rol` is also the key of the parent row (alumnos), so a row can hang only under the learner's own.
-- Attempts are append-only by an id made on the PC, so sending one twice changes nothing.

DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = 'teclario_alumnos') THEN
        CREATE ROLE teclario_alumnos NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = 'teclario_profesores') THEN
        CREATE ROLE teclario_profesores NOLOGIN;
    END IF;
END
$$;

CREATE SCHEMA teclario;
REVOKE ALL ON SCHEMA teclario FROM PUBLIC;
GRANT USAGE ON SCHEMA teclario TO teclario_alumnos, teclario_profesores;

CREATE TABLE teclario.version (numero integer PRIMARY KEY);

CREATE TABLE teclario.alumnos (
    rol text PRIMARY KEY,
    nombre text NOT NULL,  -- as the teacher typed it
    creado timestamptz NOT NULL DEFAULT now()
);

-- Preferences and progress follow the newest change by the PC's clock (`cuando`, seconds since
-- 1970): two PCs of one learner merge in any order.
CREATE TABLE teclario.preferencias (
    rol text PRIMARY KEY DEFAULT current_user REFERENCES teclario.alumnos ON DELETE CASCADE,
    colorpanel integer NOT NULL,
    colorfuente integer NOT NULL,
    colorbien integer NOT NULL,
    colormal integer NOT NULL,
    tamano integer NOT NULL,
    dificultad integer NOT NULL,
    sonido integer NOT NULL,
    siguientetecla boolean NOT NULL,
    cuando bigint NOT NULL
);

CREATE TABLE teclario.progreso (
    rol text PRIMARY KEY DEFAULT current_user REFERENCES teclario.alumnos ON DELETE CASCADE,
    leccion integer NOT NULL,
    puntuacion double precision NOT NULL,
    pulsaciones double precision NOT NULL,
    aciertos integer NOT NULL,
    errores integer NOT NULL,
    cuando bigint NOT NULL
);

-- Every finished exercise, with its packed per-key figures. Lesson 0: a loaded text file.
CREATE TABLE teclario.intentos (
    id uuid PRIMARY KEY,
    rol text NOT NULL DEFAULT current_user REFERENCES teclario.alumnos ON DELETE CASCADE,
    leccion integer NOT NULL CHECK (leccion BETWEEN 0 AND 20),
    inicio bigint NOT NULL,
    segundos integer NOT NULL CHECK (segundos >= 0),
    aciertos integer NOT NULL CHECK (aciertos >= 0),
    errores integer NOT NULL CHECK (errores >= 0),
    pulsaciones double precision NOT NULL,
    puntuacion double precision NOT NULL,
    dificultad integer NOT NULL,
    cifras bytea NOT NULL,
    recibido timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX intentos_rol_leccion ON teclario.intentos (rol, leccion, inicio);

-- The per-key figures of exercises left unfinished, one packet per leaving, by an id made on the PC.
CREATE TABLE teclario.teclas (
    id uuid PRIMARY KEY,
    rol text NOT NULL DEFAULT current_user REFERENCES teclario.alumnos ON DELETE CASCADE,
    cifras bytea NOT NULL,
    recibido timestamptz NOT NULL DEFAULT now()
);

-- A lesson's result is its newest attempt by start time (ties by id, so every reader agrees).
-- Read with the reader's rights, so the attempts' policies hold here too.
CREATE VIEW teclario.resultados WITH (security_invoker = true) AS
    SELECT DISTINCT ON (rol, leccion) rol, leccion, puntuacion, pulsaciones, aciertos, errores, inicio
    FROM teclario.intentos
    WHERE leccion > 0
    ORDER BY rol, leccion, inicio DESC, id DESC;

-- The teachers' own tables: their classes and who is in each.
CREATE TABLE teclario.clases (
    id serial PRIMARY KEY,
    nombre text NOT NULL,
    profesor text NOT NULL DEFAULT current_user
);
CREATE TABLE teclario.clasealumnos (
    clase integer NOT NULL REFERENCES teclario.clases ON DELETE CASCADE,
    rol text NOT NULL REFERENCES teclario.alumnos ON DELETE CASCADE,
    PRIMARY KEY (clase, rol)
);

-- Row-level security on every table. A learner: own rows only, and a new or changed row must be
-- their own and hang under their own learner row (the foreign key's own check would not look at
-- whose parent it is). A teacher reads every learner's rows and keeps the classes.
DO $$
DECLARE
    tabla text;
BEGIN
    FOREACH tabla IN ARRAY ARRAY['alumnos', 'preferencias', 'progreso', 'intentos', 'teclas', 'clases',
                                 'clasealumnos'] LOOP
        EXECUTE format('ALTER TABLE teclario.%I ENABLE ROW LEVEL SECURITY', tabla);
    END LOOP;
    FOREACH tabla IN ARRAY ARRAY['preferencias', 'progreso', 'intentos', 'teclas'] LOOP
        EXECUTE format('CREATE POLICY alumno ON teclario.%I FOR ALL TO teclario_alumnos'
                       ' USING (rol = current_user) WITH CHECK (rol = current_user'
                       ' AND EXISTS (SELECT FROM teclario.alumnos a WHERE a.rol = current_user))', tabla);
    END LOOP;
    FOREACH tabla IN ARRAY ARRAY['alumnos', 'preferencias', 'progreso', 'intentos', 'teclas'] LOOP
        EXECUTE format('CREATE POLICY profesor ON teclario.%I FOR SELECT TO teclario_profesores USING (true)',
                       tabla);
    END LOOP;
    FOREACH tabla IN ARRAY ARRAY['clases', 'clasealumnos'] LOOP
        EXECUTE format('CREATE POLICY profesor ON teclario.%I FOR ALL TO teclario_profesores'
                       ' USING (true) WITH CHECK (true)', tabla);
    END LOOP;
END
$$;
CREATE POLICY alumno ON teclario.alumnos FOR SELECT TO teclario_alumnos USING (rol = current_user);

-- No DELETE for learners: attempts are append-only, and a profile is never removed by its learner.
GRANT SELECT ON teclario.version, teclario.alumnos, teclario.resultados TO teclario_alumnos;
GRANT SELECT, INSERT ON teclario.intentos, teclario.teclas TO teclario_alumnos;
GRANT SELECT, INSERT, UPDATE ON teclario.preferencias, teclario.progreso TO teclario_alumnos;
GRANT SELECT ON ALL TABLES IN SCHEMA teclario TO teclario_profesores;
GRANT INSERT, UPDATE, DELETE ON teclario.clases, teclario.clasealumnos TO teclario_profesores;
GRANT USAGE ON SEQUENCE teclario.clases_id_seq TO teclario_profesores;

-- A new learner: a login role in the learners' namespace, with the SCRAM verifier the teacher's
-- tool computed (so the password itself never reaches the server's statements or logs), and the
-- learner's row. `plegado` is the name as the program folds it. Teachers only.
CREATE FUNCTION teclario.crear_alumno(plegado text, nombre text, verificador text) RETURNS text
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    rol text := 'teclario_alumno_' || plegado;
BEGIN
    -- A longer name would be cut by the server and could land on another learner's role.
    IF plegado = '' OR octet_length(rol) > 63 THEN
        RAISE EXCEPTION 'nombre de alumno no válido' USING ERRCODE = '22023';
    END IF;
    IF verificador NOT LIKE 'SCRAM-SHA-256$%' THEN
        RAISE EXCEPTION 'se espera un verificador SCRAM-SHA-256, no una contraseña' USING ERRCODE = '22023';
    END IF;
    EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE teclario_alumnos', rol, verificador);
    INSERT INTO teclario.alumnos (rol, nombre) VALUES (rol, nombre);
    RETURN rol;
END
$$;
REVOKE ALL ON FUNCTION teclario.crear_alumno(text, text, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION teclario.crear_alumno(text, text, text) TO teclario_profesores;

INSERT INTO teclario.version VALUES (1);
