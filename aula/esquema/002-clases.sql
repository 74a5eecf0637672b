-- Version 2: classes and their teachers. A teacher reads the rows of the learners of their own
-- classes and of nobody else. Classes, their members and the learners' roles change only through
-- the functions below, which check who asks: the database's administrator (one who may create
-- roles) for anything, a teacher for the learners of their own classes.
--
-- Teachers are login roles named teclario_profesor_ plus the folded name, members of
-- teclario_profesores.

ALTER TABLE teclario.clases DROP COLUMN profesor;
ALTER TABLE teclario.clases ADD CONSTRAINT clases_nombre UNIQUE (nombre);

CREATE TABLE teclario.claseprofesores (
    clase integer NOT NULL REFERENCES teclario.clases ON DELETE CASCADE,
    profesor text NOT NULL,
    PRIMARY KEY (clase, profesor)
);
CREATE INDEX claseprofesores_profesor ON teclario.claseprofesores (profesor);
CREATE INDEX clasealumnos_rol ON teclario.clasealumnos (rol);

-- The teachers' policies of version 1 let every teacher read every learner: replaced by ones that
-- follow class membership. The learners' policies stay as they were.
DO $$
DECLARE
    tabla text;
BEGIN
    ALTER TABLE teclario.claseprofesores ENABLE ROW LEVEL SECURITY;
    FOREACH tabla IN ARRAY ARRAY['alumnos', 'preferencias', 'progreso', 'intentos', 'teclas', 'clases',
                                 'clasealumnos'] LOOP
        EXECUTE format('DROP POLICY profesor ON teclario.%I', tabla);
    END LOOP;
    FOREACH tabla IN ARRAY ARRAY['alumnos', 'preferencias', 'progreso', 'intentos', 'teclas'] LOOP
        EXECUTE format('CREATE POLICY profesor ON teclario.%I FOR SELECT TO teclario_profesores'
                       ' USING (rol IN (SELECT ca.rol FROM teclario.clasealumnos ca'
                       ' JOIN teclario.claseprofesores cp ON cp.clase = ca.clase'
                       ' WHERE cp.profesor = current_user))', tabla);
    END LOOP;
    FOREACH tabla IN ARRAY ARRAY['clases', 'clasealumnos'] LOOP
        EXECUTE format('CREATE POLICY profesor ON teclario.%I FOR SELECT TO teclario_profesores'
                       ' USING (%I IN (SELECT clase FROM teclario.claseprofesores'
                       ' WHERE profesor = current_user))', tabla, CASE tabla WHEN 'clases' THEN 'id'
                                                                    ELSE 'clase' END);
    END LOOP;
END
$$;
CREATE POLICY profesor ON teclario.claseprofesores FOR SELECT TO teclario_profesores
    USING (profesor = current_user);

-- A teacher who could add any learner to a class of theirs could read any learner's rows.
REVOKE INSERT, UPDATE, DELETE ON teclario.clases, teclario.clasealumnos FROM teclario_profesores;
REVOKE USAGE ON SEQUENCE teclario.clases_id_seq FROM teclario_profesores;
GRANT SELECT ON teclario.claseprofesores TO teclario_profesores;

-- Whether the one who signed in (not the owner these functions run as) administers the database.
CREATE FUNCTION teclario.administrador() RETURNS boolean
    LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT coalesce((SELECT rolsuper OR rolcreaterole FROM pg_roles WHERE rolname = session_user), false)
$$;

-- Whether the one who signed in may look after a class's learners.
CREATE FUNCTION teclario.a_cargo(clase integer) RETURNS boolean
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT teclario.administrador()
        OR EXISTS (SELECT FROM teclario.claseprofesores cp WHERE cp.clase = $1 AND cp.profesor = session_user)
$$;

-- Whether the one who signed in may look after a learner: one of whose classes is theirs.
CREATE FUNCTION teclario.a_cargo_alumno(rol text) RETURNS boolean
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT teclario.administrador()
        OR EXISTS (SELECT FROM teclario.clasealumnos ca WHERE ca.rol = $1 AND teclario.a_cargo(ca.clase))
$$;

-- A class by name, made when missing; a teacher who makes one is its teacher.
CREATE FUNCTION teclario.clase(nombre text) RETURNS integer
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    id integer;
BEGIN
    IF btrim(nombre) = '' THEN
        RAISE EXCEPTION 'el nombre de la clase está vacío' USING ERRCODE = '22023';
    END IF;
    SELECT c.id INTO id FROM teclario.clases c WHERE c.nombre = clase.nombre;
    IF id IS NULL THEN
        INSERT INTO teclario.clases (nombre) VALUES (clase.nombre) ON CONFLICT DO NOTHING RETURNING clases.id INTO id;
        IF id IS NULL THEN
            SELECT c.id INTO id FROM teclario.clases c WHERE c.nombre = clase.nombre;
        ELSIF NOT teclario.administrador() THEN
            INSERT INTO teclario.claseprofesores VALUES (id, session_user);
        END IF;
    END IF;
    IF NOT teclario.a_cargo(id) THEN
        RAISE EXCEPTION 'la clase «%» es de otro profesor', nombre USING ERRCODE = '42501';
    END IF;
    RETURN id;
END
$$;

-- A new learner of a class: the learner's role and row (crear_alumno) and the membership.
CREATE FUNCTION teclario.alta_alumno(clase text, plegado text, nombre text, verificador text) RETURNS text
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    id integer := teclario.clase(clase);
    rol text := teclario.crear_alumno(plegado, nombre, verificador);
BEGIN
    INSERT INTO teclario.clasealumnos VALUES (id, rol);
    RETURN rol;
END
$$;

-- The role of a learner the caller is in charge of; null for no such learner.
CREATE FUNCTION teclario.alumno_a_cargo(plegado text) RETURNS text
    LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    cuenta text := 'teclario_alumno_' || plegado;
BEGIN
    IF NOT EXISTS (SELECT FROM teclario.alumnos a WHERE a.rol = cuenta) THEN
        RETURN NULL;
    END IF;
    IF NOT teclario.a_cargo_alumno(cuenta) THEN
        RAISE EXCEPTION 'el alumno no está en ninguna clase suya' USING ERRCODE = '42501';
    END IF;
    RETURN cuenta;
END
$$;

-- A learner who leaves: their rows and their role. False for no such learner.
CREATE FUNCTION teclario.baja_alumno(plegado text) RETURNS boolean
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    cuenta text := teclario.alumno_a_cargo(plegado);
BEGIN
    IF cuenta IS NULL THEN
        RETURN false;
    END IF;
    DELETE FROM teclario.alumnos a WHERE a.rol = cuenta;
    EXECUTE format('DROP ROLE %I', cuenta);
    RETURN true;
END
$$;

-- A learner's new password, as a SCRAM verifier. False for no such learner.
CREATE FUNCTION teclario.clave_alumno(plegado text, verificador text) RETURNS boolean
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    cuenta text := teclario.alumno_a_cargo(plegado);
BEGIN
    IF cuenta IS NULL THEN
        RETURN false;
    END IF;
    IF verificador NOT LIKE 'SCRAM-SHA-256$%' THEN
        RAISE EXCEPTION 'se espera un verificador SCRAM-SHA-256, no una contraseña' USING ERRCODE = '22023';
    END IF;
    EXECUTE format('ALTER ROLE %I PASSWORD %L', cuenta, verificador);
    RETURN true;
END
$$;

-- A teacher's role, made when missing (then with this verifier), and put in charge of a class.
-- Says whether the role was made. The administrator's only.
CREATE FUNCTION teclario.profesor_de(plegado text, clase text, verificador text) RETURNS boolean
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    cuenta text := 'teclario_profesor_' || plegado;
    nuevo boolean := NOT EXISTS (SELECT FROM pg_roles r WHERE r.rolname = cuenta);
BEGIN
    IF NOT teclario.administrador() THEN
        RAISE EXCEPTION 'solo el administrador nombra profesores' USING ERRCODE = '42501';
    END IF;
    IF plegado = '' OR octet_length(cuenta) > 63 THEN
        RAISE EXCEPTION 'nombre de profesor no válido' USING ERRCODE = '22023';
    END IF;
    IF nuevo THEN
        IF verificador NOT LIKE 'SCRAM-SHA-256$%' THEN
            RAISE EXCEPTION 'se espera un verificador SCRAM-SHA-256, no una contraseña' USING ERRCODE = '22023';
        END IF;
        EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE teclario_profesores', cuenta, verificador);
    ELSIF NOT pg_has_role(cuenta, 'teclario_profesores', 'MEMBER') THEN
        RAISE EXCEPTION 'el rol «%» ya existe y no es de un profesor', cuenta USING ERRCODE = '42710';
    END IF;
    INSERT INTO teclario.claseprofesores VALUES (teclario.clase(clase), cuenta) ON CONFLICT DO NOTHING;
    RETURN nuevo;
END
$$;

REVOKE ALL ON FUNCTION teclario.administrador(), teclario.a_cargo(integer), teclario.a_cargo_alumno(text),
    teclario.alumno_a_cargo(text), teclario.clase(text), teclario.alta_alumno(text, text, text, text), teclario.baja_alumno(text),
    teclario.clave_alumno(text, text), teclario.profesor_de(text, text, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION teclario.alta_alumno(text, text, text, text), teclario.baja_alumno(text),
    teclario.clave_alumno(text, text) TO teclario_profesores;
-- A learner made outside a class would be nobody's: learners come through alta_alumno now.
REVOKE EXECUTE ON FUNCTION teclario.crear_alumno(text, text, text) FROM teclario_profesores;

INSERT INTO teclario.version VALUES (2);
