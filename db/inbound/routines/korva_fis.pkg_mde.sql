-- Recipient-manifest events and the XML download of the documents addressed
-- to a company. The document manager's answer stands in the key's state: the
-- received row, its stored XML and its events.

-- The company may be worked in by the session's user and the key is one of
-- its received documents; else raises.
CREATE FUNCTION korva_fis.pkg_mde__documento_destinado(p_empresa numeric, p_chave varchar)
RETURNS korva_fis.mde_consultaretorno
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  r korva_fis.mde_consultaretorno;
BEGIN
  IF p_empresa IS NULL OR korva.permissao_empresa(p_empresa) <> 1 THEN
    RAISE EXCEPTION 'Usuário % sem permissão na empresa %', upper(session_user), coalesce(p_empresa::text, '(nenhuma)')
      USING ERRCODE = '42501';
  END IF;
  SELECT * INTO r FROM korva_fis.mde_consultaretorno m
   WHERE m.codigo_empresa = p_empresa AND m.chave = p_chave
   ORDER BY m.id_mdeconsultaretorno DESC LIMIT 1;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Chave de acesso % não consta dos documentos destinados à empresa %', p_chave, p_empresa;
  END IF;
  RETURN r;
END $$;

-- One manifest event of a key (types "1" confirmation, "2" ciência, "3"
-- unknown, "4" not done; a CT-e's is its disagreement "X"): recorded in the
-- key's history with the reply of its state: a cancelled document is
-- rejected, the same event twice is a duplicate, else authorised. An
-- authorised event marks the ciência of the received row.
CREATE FUNCTION korva_fis.pkg_mde__manifesto_mde_individual(pv_manifesto_tipo varchar, pv_tipo_consulta varchar,
                                                             pv_chave varchar, pv_codigo_empresa numeric,
                                                             pv_justificativa varchar)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  r korva_fis.mde_consultaretorno;
  v_evento varchar;
  v_ultimo varchar;
  v_delim varchar;
  v_retorno varchar;
BEGIN
  r := korva_fis.pkg_mde__documento_destinado(pv_codigo_empresa, pv_chave);
  IF pv_manifesto_tipo IS NULL OR pv_manifesto_tipo NOT IN ('1', '2', '3', '4') THEN
    RAISE EXCEPTION 'Tipo de manifesto inválido: %', coalesce(pv_manifesto_tipo, '(nenhum)');
  END IF;
  v_evento := CASE WHEN pv_tipo_consulta = 'CTE' THEN 'X' ELSE pv_manifesto_tipo END;
  SELECT coalesce(p.edoc_delimitador, '|') INTO v_delim FROM korva_nfe.parametros p
   WHERE p.codigo_empresa = pv_codigo_empresa;
  v_delim := coalesce(v_delim, '|');
  SELECT h.evento INTO v_ultimo FROM korva_nfe.historico_manifesto h
   WHERE h.chave_acesso = pv_chave ORDER BY h.id_historico_manifesto DESC LIMIT 1;
  IF upper(coalesce(r.situacao_nfe, '')) <> 'AUTORIZADA' THEN
    v_retorno := concat('REJEITADA', v_delim, '650', v_delim, 'Rejeição: Evento não permitido para documento ',
                        lower(coalesce(r.situacao_nfe, 'desconhecido')));
  ELSIF v_ultimo = v_evento THEN
    v_retorno := concat('AUTORIZADA,573,Rejeição: Duplicidade de evento');
  ELSE
    v_retorno := concat('AUTORIZADA', v_delim, '135', v_delim, 'Evento registrado e vinculado a NF-e');
    UPDATE korva_fis.mde_consultaretorno SET cienciaoperacao_confirmada = 'S'
     WHERE id_mdeconsultaretorno = r.id_mdeconsultaretorno;
  END IF;
  INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento, data_evento, usuario,
                                             justificativa, webservice_retorno)
  VALUES (nextval('korva_nfe.sq_historico_manifesto'), pv_chave, v_evento, korva.sysdate(), upper(session_user),
          pv_justificativa, v_retorno);
END $$;

-- Asks for the XML of a key: the received row says whether it was
-- downloaded (a stored row of the key names its file or holds it) and
-- exported (the row holds the XML itself). A key marked invalid stays so.
CREATE FUNCTION korva_fis.pkg_mde__pr_executar_mde(pn_cod_empresa numeric, pv_tipo_consulta varchar, pv_chave varchar,
                                                   pv_manifesto varchar, pv_justificativa varchar,
                                                   pv_manifesto_terc varchar, pv_xml_invalido_resolve varchar)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  r korva_fis.mde_consultaretorno;
  v_baixado boolean;
  v_exportado boolean;
BEGIN
  r := korva_fis.pkg_mde__documento_destinado(pn_cod_empresa, pv_chave);
  SELECT bool_or(x.arquivo_zip_nome IS NOT NULL OR x.arquivo_xml IS NOT NULL), bool_or(x.arquivo_xml IS NOT NULL)
    INTO v_baixado, v_exportado
    FROM korva_fis.mde_xmlnfe x WHERE x.chave = pv_chave;
  UPDATE korva_fis.mde_consultaretorno
     SET xml_download = CASE WHEN coalesce(v_baixado, false) THEN 'S' ELSE 'N' END,
         xml_exportado = CASE WHEN coalesce(v_exportado, false) THEN 'S' ELSE 'N' END
   WHERE id_mdeconsultaretorno = r.id_mdeconsultaretorno;
END $$;

-- The total service value (vPrest/vTPrest) of the first stored XML of a CT-e
-- key; null when there is none or it cannot be read.
CREATE FUNCTION korva_fis.valor_prestacao_cte(p_chave varchar) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v text;
BEGIN
  SELECT (xpath('/c:cteProc/c:CTe/c:infCte/c:vPrest/c:vTPrest/text()', x.arquivo_xml::xml,
                ARRAY[ARRAY['c', 'http://www.portalfiscal.inf.br/cte']]))[1]::text
    INTO v
    FROM korva_fis.mde_xmlnfe x WHERE x.chave = p_chave ORDER BY x.id_mde_xmlnfe LIMIT 1;
  RETURN v::numeric;
EXCEPTION WHEN others THEN
  RETURN NULL;
END $$;

-- korva_fis.pkg_mde__fn_situacao_chave(empresa, tipo_consulta, chave): the status text of the key as the last
-- query stored it ("AUTORIZADA", or code and text separated by "|"); "NÃO LOCALIZADA" when never queried.
CREATE FUNCTION korva_fis.pkg_mde__fn_situacao_chave(pn_cod_empresa varchar, pv_tipo_consulta varchar,
                                                     pv_chave varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT m.situacao_nfe FROM korva_fis.mde_consultaretorno m
                    WHERE m.chave = pv_chave AND m.codigo_empresa = CAST(pn_cod_empresa AS numeric)
                    ORDER BY m.id_mdeconsultaretorno DESC LIMIT 1), 'NÃO LOCALIZADA')
$$;
