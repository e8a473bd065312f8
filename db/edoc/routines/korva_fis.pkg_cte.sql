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
END $$;

-- korva_fis.pkg_cte__desfaturar(viagem, id, origem): takes a typed CT-e's invoicing back: its open receivable titles go, it is open again (off the centre's lists) and the undo is recorded.
CREATE FUNCTION korva_fis.pkg_cte__desfaturar(p_id_cte_viagem numeric, p_id_cte numeric, p_origem varchar)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar;
BEGIN
  SELECT situacao INTO v_situacao FROM korva_fis.cte WHERE id_cte = p_id_cte FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'CTe % não encontrado.', p_id_cte;
  END IF;
  IF coalesce(v_situacao, 'D') <> 'D' THEN
    RAISE EXCEPTION 'O CTe % não está em digitação e não pode ter o faturamento desfeito.', p_id_cte;
  END IF;
  IF EXISTS (SELECT 1 FROM korva_fis.cte_titulo_receber ct
              WHERE ct.id_cte = p_id_cte
                AND korva_fin.pkg_titulo_receber__valor_recebido_todos(ct.sequencial_titulo_receber) > 0) THEN
    RAISE EXCEPTION 'O CTe % possui título a receber baixado.', p_id_cte;
  END IF;
  WITH ligados AS (
    DELETE FROM korva_fis.cte_titulo_receber WHERE id_cte = p_id_cte RETURNING sequencial_titulo_receber
  ), relacoes AS (
    DELETE FROM korva_fin.relacionamento_titulo_receber r
     WHERE r.sequencial_titulo_receber IN (SELECT sequencial_titulo_receber FROM ligados)
  )
  DELETE FROM korva_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber IN (SELECT sequencial_titulo_receber FROM ligados);
  UPDATE korva_fis.cte SET fechado = 0 WHERE id_cte = p_id_cte;
  INSERT INTO korva_fis.cte_desfaturamento (id_cte, id_cte_viagem, origem, data)
  VALUES (p_id_cte, nullif(p_id_cte_viagem, 0), p_origem, korva.sysdate());
END $$;

-- korva_fis.pkg_cte__desfaturar_cte(viagem, id): the undo of a trip's CT-e.
CREATE FUNCTION korva_fis.pkg_cte__desfaturar_cte(p_id_cte_viagem numeric, p_id_cte numeric) RETURNS void
LANGUAGE sql AS $$ SELECT korva_fis.pkg_cte__desfaturar(p_id_cte_viagem, p_id_cte, 'V') $$;

-- korva_fis.pkg_cte__desfaturar_cte_romaneio(viagem, id): the undo of a load list's trip CT-e.
CREATE FUNCTION korva_fis.pkg_cte__desfaturar_cte_romaneio(p_id_cte_viagem numeric, p_id_cte numeric) RETURNS void
LANGUAGE sql AS $$ SELECT korva_fis.pkg_cte__desfaturar(p_id_cte_viagem, p_id_cte, 'R') $$;

-- korva_fis.pkg_cte__setar_forma_emissao(id, forma, justificativa): the CT-e's emission form and its key's form
-- digit with the check digit when the form changes; outside Normal (FS-DA, SVC-RS, SVC-SP) the server's date and the reason, in Normal
-- neither.
CREATE FUNCTION korva_fis.pkg_cte__setar_forma_emissao(p_id_cte numeric, p_forma numeric, p_justificativa varchar)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE korva_fis.cte c
     SET forma_emissao = p_forma,
         contingencia_data = CASE WHEN p_forma <> 1 THEN korva.sysdate() END,
         contingencia_justificativa = CASE WHEN p_forma <> 1 THEN p_justificativa END,
         chave_acesso = CASE WHEN substr(c.chave_acesso, 35, 1) IS DISTINCT FROM p_forma::integer::varchar
                             THEN korva_nfe.troca_forma_chave(c.chave_acesso, p_forma)
                             ELSE c.chave_acesso END
   WHERE c.id_cte = p_id_cte;
END $$;
