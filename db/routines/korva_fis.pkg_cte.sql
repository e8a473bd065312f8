-- korva_fis.pkg_cte__descricao_situacao(situacao): the name of a CT-e's state letter.
CREATE FUNCTION korva_fis.pkg_cte__descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao
           WHEN 'D' THEN 'Digitação'
           WHEN 'P' THEN 'Processamento'
           WHEN 'A' THEN 'Autorizado'
           WHEN 'G' THEN 'Denegado'
           WHEN 'C' THEN 'Cancelado'
           ELSE p_situacao
         END::varchar
$$;

-- korva_fis.pkg_cte__descricao_forma_emissao(forma): the name of a CT-e's emission form (1, 5, 7, 8).
CREATE FUNCTION korva_fis.pkg_cte__descricao_forma_emissao(p_forma numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma
           WHEN 1 THEN 'Normal'
           WHEN 5 THEN 'Contingência FS-DA'
           WHEN 7 THEN 'Contingência SVC-RS'
           WHEN 8 THEN 'Contingência SVC-SP'
           ELSE NULL
         END::varchar
$$;

-- korva_fis.pkg_cte__cancelar_cte(id, data, situacao): a CT-e denied ('G') or cancelled ('C') by the authority: its state and date, and its cargo-insurance endorsements cancelled with it.
CREATE FUNCTION korva_fis.pkg_cte__cancelar_cte(p_id_cte numeric, p_data timestamp without time zone,
                                                p_situacao varchar)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF p_situacao NOT IN ('G', 'C') THEN
    RAISE EXCEPTION 'Situação % inválida para o cancelamento do CTe.', p_situacao;
  END IF;
  UPDATE korva_fis.cte
     SET situacao = p_situacao,
         data_cancelamento = CASE WHEN p_situacao = 'C' THEN coalesce(data_cancelamento, p_data) END
   WHERE id_cte = p_id_cte;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'CTe % não encontrado.', p_id_cte;
  END IF;
  UPDATE korva_fis.cte_seguro SET situacao_averbacao = 'C'
   WHERE id_cte = p_id_cte AND situacao_averbacao IS NOT NULL;
END $$;
