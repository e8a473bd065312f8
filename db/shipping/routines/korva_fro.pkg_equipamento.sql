-- korva_fro.pkg_equipamento__uf_placa(placa): the state of the vehicle with
-- this plate (written with or without "-"), null when it is not registered.
CREATE FUNCTION korva_fro.pkg_equipamento__uf_placa(p_placa varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT e.uf_placa::varchar
    FROM korva_fro.equipamento e
   WHERE upper(replace(replace(e.placa, '-', ''), ' ', '')) = upper(replace(replace(p_placa, '-', ''), ' ', ''))
   ORDER BY e.codigo_equipamento
   LIMIT 1
$$;
