-- korva_pdv.datavigencianotatecnica(empresa, modelo, ambiente, nota, versao):
-- the date from which a technical note's version is in force for the company
-- (a row of the company, else one for every company), the model and the
-- environment's first letter; null when none is recorded.
CREATE FUNCTION korva_pdv.datavigencianotatecnica(p_empresa numeric, p_modelo varchar, p_ambiente varchar,
                                                  p_nota varchar, p_versao varchar)
RETURNS timestamp(0) without time zone
LANGUAGE sql STABLE AS $$
  SELECT v.data_vigencia
    FROM korva_pdv.nota_tecnica_vigencia v
   WHERE (v.codigo_empresa = p_empresa OR v.codigo_empresa IS NULL)
     AND v.modelo = coalesce(p_modelo, '55')
     AND v.ambiente = upper(substr(coalesce(p_ambiente, 'P'), 1, 1))
     AND v.nota_tecnica = p_nota
     AND v.versao = p_versao
   ORDER BY v.codigo_empresa NULLS LAST
   LIMIT 1
$$;
