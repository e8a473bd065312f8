-- korva_fin.valor_indice(indice, data): the index's value on the day, 1 for an empty index or a day without value.
CREATE FUNCTION korva_fin.valor_indice(p_codigo_indice numeric, p_data timestamp without time zone) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT i.valor FROM korva_fin.indice_valor i
                    WHERE i.codigo_indice = p_codigo_indice
                      AND i.data = date_trunc('day', p_data)), 1)
$$;
