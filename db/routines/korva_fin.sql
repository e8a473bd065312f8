-- korva_fin.valor_indice(indice, data): the index's value on the day, 1 for an empty index or a day without value.
CREATE FUNCTION korva_fin.valor_indice(p_codigo_indice numeric, p_data timestamp without time zone) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT i.valor FROM korva_fin.indice_valor i
                    WHERE i.codigo_indice = p_codigo_indice
                      AND i.data = date_trunc('day', p_data)), 1)
$$;
-- korva_fin.parcela(titulo): the title's parcel number, the digits after the
-- last "/" or "-" of NUMERO_TITULO ('1' when it has none). Does no more than
-- the boleto's callers expect.
CREATE FUNCTION korva_fin.parcela(p_sequencial_titulo_receber numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(korva.so_numero(pg_catalog.substring(t.numero_titulo, '[/-]([^/-]*)$')), ''), '1')
    FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
